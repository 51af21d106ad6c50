#pragma once

#include "core/DisposableGroup.h"
#include "room/GamerListObj.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Text.h"

#include <QJsonArray>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace brivane {

/// The owner's list of everybody who has been in the room, a pooled popup: one row per
/// player with where they are and their limits; a row opens the player's options.
class GamerList : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("GamerList");

    explicit GamerList(QObject* owner);
    ~GamerList() override;

    static ui::PoolTemplate Template();
    /// Takes the list from its pool and shows it as a modal popup; the rows come with the
    /// server's answer. nullptr without a pool.
    static GamerList* Open();

    DOPopup& Popup() { return *popup_; }

    /// The row template.
    static QUrl ListObj();

    ui::Text NoneText;
    ui::View Content;
    std::vector<std::unique_ptr<GamerListObj>> rows;

protected:
    /// Empties the list and asks the server for it.
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Fill(const QJsonArray& list);
    void Clear();

    std::unique_ptr<DOPopup> popup_;
    DisposableGroup taps_;
    /// Counts the requests, so an answer that comes after the list was closed (or asked
    /// again) is dropped.
    int request_ = 0;
};

} // namespace brivane

#pragma once

#include "core/DisposableGroup.h"
#include "history/HoldCardMsg.h"
#include "history/Pager.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"

#include <memory>
#include <vector>

namespace brivane {

/// The hand list, a pooled popup: the room's hands ten to a page ("holdcards"). It keeps its
/// page while pooled; reopened on the last page it asks for the last page again, which may
/// have grown.
class HoldCardPage : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("HoldCardPage");
    static constexpr int kPerPage = 10;

    explicit HoldCardPage(QObject* owner);
    ~HoldCardPage() override;
    static ui::PoolTemplate Template();
    static HoldCardPage* Open();

    void Opening();
    /// Fills the rows from the answer of "holdcards".
    void reload(const QJsonObject& ret);

    /// The page numbers, the paging bar and its one call in flight.
    Pager pager;
    QString roomID;
    std::vector<std::unique_ptr<HoldCardMsg>> users;
    ui::View Rect;
    DOPopup& Popup() { return *popup_; }

protected:
    void OnDespawn() override;

private:
    std::unique_ptr<DOPopup> popup_;
    DisposableGroup wiring_;
};

} // namespace brivane

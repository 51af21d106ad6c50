#pragma once

#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/TextField.h"

#include <memory>

namespace brivane {

/// The editor of the user's private remark about a player, a pooled popup that replaces the
/// profile: the note is cut to 16 width units as it is typed (a character from code 256 on
/// counts two), saved through "/remark" and put into the room's remark map, which shows it in
/// place of the player's name.
class UserRemark : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("UserRemark");
    static constexpr int kMaxWidth = 16;

    explicit UserRemark(QObject* owner);
    ~UserRemark() override;
    static ui::PoolTemplate Template();
    /// Takes the editor from its pool with `remark` in the field and shows it.
    static UserRemark* Open(const QString& uid, const QString& remark);

    /// The text as the field keeps it: cut to `kMaxWidth` width units.
    static QString Cut(const QString& text);
    /// "（n / 16）" for the width of `text`.
    static QString CountText(const QString& text);

    void OnSave();
    void OnReturn();
    void Hide();

    QString Uid;
    bool requesting = false;
    ui::TextField Input;
    ui::Text InputCount;
    DOPopup& Popup() { return *popup_; }

protected:
    void OnSpawn() override;

private:
    void OnInput(const QString& text);

    std::unique_ptr<DOPopup> popup_;
    DisposableGroup wiring_;
    int save_ = 0; ///< the save whose answer reopens the profile
    LifeToken life_;
};

} // namespace brivane

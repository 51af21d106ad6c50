#pragma once

#include "core/DisposableGroup.h"
#include "room/GamerRow.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace brivane {

/// The owner's options for one player, a pooled popup: the entry, seat and talk limits
/// (sent on confirm, one call per switch that changed), standing the player up and sending
/// them out of the room.
class GamerOption : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("GamerOption");
    /// The change-limit calls, one per switch: {"uid"} sets the limit, "cancel": 1 lifts it.
    static inline const QString EnterCall = QStringLiteral("enter_limit");
    static inline const QString SeatCall = QStringLiteral("seat_limit");
    static inline const QString TalkCall = QStringLiteral("talk_limit");

    explicit GamerOption(QObject* owner);
    ~GamerOption() override;

    static ui::PoolTemplate Template();
    /// Takes the popup from its pool, shows it and fills it with `row`; `fromList` when opened
    /// from the players list (back returns there), else from the player's profile.
    static GamerOption* Open(const GamerRow& row, bool fromList);
    /// The options of `uid` from the player's profile: the limits come from the players list
    /// the server answers.
    static void OpenFor(const QString& uid);

    DOPopup& Popup() { return *popup_; }

    void Init(bool enterLimit, bool seatLimit, bool talkLimit, const QString& uid, bool fromList);
    /// Sends a call for each switch that differs from the limit it opened with; closes.
    void Enter();
    /// Closes and goes back where the popup was opened from.
    void Back();
    /// Stands the player up (shown while they are seated).
    void StandUp();
    /// Asks, then sends the player out of the room (shown while they are in it).
    void KickOut();

    /// "确定将{name}请出房间？"
    static QString KickOutAsk(const QString& name);

    ui::Toggle EnterToggle, SeatToggle, TalkToggle;
    ui::Text Name;
    ui::Button StandUpButton, KickOutButton;
    bool enterLimit = false, seatLimit = false, talkLimit = false;
    QString uid;
    bool fromList = false;

    /// The row of `uid` in the server's list, else what the table knows of them.
    static GamerRow RowOf(const QString& uid, const QList<QJsonObject>& list);

private:
    void Show(const GamerRow& row);
    void SendLimit(const QString& call, const ui::Toggle& toggle, bool was) const;
    void SendAbout(const QString& call) const;

    std::unique_ptr<DOPopup> popup_;
    DisposableGroup taps_;
    QString name_;
};

} // namespace brivane

#pragma once

#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace brivane {

/// The room information card, a pooled popup: owner, start, duration, time left, blinds,
/// ante, buy-in range, think time and every room option; the owner also gets the owner's
/// buttons (pause or resume, end early, owner settings, players list).
class RoomMessage : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("RoomMessage");
    /// Error code of a pause or resume before the game has started.
    static constexpr int ErrNotStarted = 1301;
    static inline const QString NotStarted = QStringLiteral("游戏还未开始");
    static inline const QString EndEarlyAsk = QStringLiteral("确定提前结束牌局");

    explicit RoomMessage(QObject* owner);
    ~RoomMessage() override;

    static ui::PoolTemplate Template();
    /// Takes a card from its pool, shows it as a modal popup and fills it; nullptr without a
    /// pool.
    static RoomMessage* Open();

    DOPopup& Popup() { return *popup_; }

    void Init();
    // The owner's buttons.
    void Pause();
    void Stop();
    void OwnerPage();
    void GamerListPage();

    /// "月日   时:分" of the room's creation time.
    static QString StartTimeText(const QDateTime& created);

    ui::Text OwnerName, LeftTime, StartTime, GameTime, AnteMeg, SbBb, Small, Large, ThinkTime;
    ui::Text Insurance, Straddle, NeedAudit, GPSMes, IPMes, Award27Mes, BuryCardMes, OmahaLimitRule;
    ui::View Buttons, PauseIcon, ContinueIcon;

protected:
    void OnSpawn() override;

private:
    void ShowLeftTime(int seconds);
    void ShowPaused(int paused);
    void Close();

    std::unique_ptr<DOPopup> popup_;
    DisposableGroup taps_;
    LifeToken life_;
};

} // namespace brivane

#pragma once

#include "net/bus/MatchResult.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"

#include <QString>

#include <memory>
#include <vector>

namespace brivane {

/// The tournament result, a pooled popup: the local user's final place in digit pictures,
/// the prize or the elimination line, and the ways out — stay and watch, leave (to the host's
/// record page once the whole tournament is over), or share a screenshot through the host.
class MatchWinner : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("MatchWinner");
    /// Digit slots of the place: places up to 999.
    static constexpr int kDigitSlots = 3;
    /// The screenshot the host is given to share, in the app's data folder.
    static inline const QString ScreenFile = QStringLiteral("pokerScreen.png");

    explicit MatchWinner(QObject* owner);
    ~MatchWinner() override;
    static ui::PoolTemplate Template();
    /// Takes the dialog from its pool, shows it (modal, kept on a tap beside it) and fills it.
    static MatchWinner* Open(const MatchResult& result);

    void Init(const MatchResult& result);
    void LeftRoom();
    void Stay();
    void CaptureByBrivane();

    DOPopup& Popup() { return *popup_; }
    bool GameEnded() const { return gameEnd_; }

    ui::Text AwardText;
    ui::View TitleMsg, TitleMsgMTT, TitleMsgMain, StayInRoom, SharePicBtn;
    ui::Image Background;
    std::vector<ui::Image> RankNumGo;

    /// The digits of a place, most significant first; none for 0.
    static std::vector<int> Digits(int place);
    /// The prize line's markup: the coins, the named prize, or the elimination line.
    static QString AwardMarkup(const MatchResult& result);

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void SetRankNum(int place);

    ui::Button leave_, stay_, share_;
    std::unique_ptr<DOPopup> popup_;
    bool gameEnd_ = false;
    Disposable leaveTap_, stayTap_, shareTap_;
};

} // namespace brivane

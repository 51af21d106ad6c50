#pragma once

#include "core/DisposableGroup.h"
#include "core/LifeToken.h"
#include "state/AchieveModel.h"
#include "ui/dialogs/DOPopup.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/tween/Tween.h"
#include "ui/widgets/Avatar.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace brivane {

/// A player's profile, a pooled popup opened by a tap on an avatar: name, picture, the user's
/// remark about the player, the statistics of the room's kind ("gamerdetail"), the priced
/// emoticons to throw at the player, and for the owner the player's management. Its texts
/// are reset when it goes back to its pool, so a reused profile never shows the previous
/// player while the next answer is on its way.
class UserDetail : public ui::PooledView {
public:
    static inline const QString PoolName = QStringLiteral("User");
    static constexpr int kEmoticonCount = 15;
    static inline const QString kNoRemark = QStringLiteral("玩家备注");
    static inline const QColor kBackground{0x23, 0x28, 0x2D};
    /// The background while a thrown emoticon flies: the table shows through.
    static inline const QColor kDimmed{0x23, 0x28, 0x2D, 0x80};

    explicit UserDetail(QObject* owner);
    ~UserDetail() override;
    static ui::PoolTemplate Template();
    /// Takes the profile from its pool and shows the player `uid`.
    static UserDetail* Open(const QString& uid);

    void Init(const QString& uid);
    void buttonInit(const QString& uid);
    /// Fills the profile from the answer of "gamerdetail".
    void OnGamerDetail(const QJsonObject& ret);
    void OnEmoticonClick(int pid);
    void OnGamerOptionClick();
    void OnGamerData();
    void OnRemark();
    /// Runs the background dim of a thrown emoticon, from the start.
    void SetBGCol();

    /// The cash figures in the order of `NormalPart`: hands, entry, preflop raise, three-bet,
    /// continuation bet, aggression, showdown, wins when entered.
    static QStringList CashTexts(const AchieveModel& achieve);
    /// The tournament figures in the order of `MatchPart`: played, paid, paid rate, return
    /// rate, prizes, gold, silver and bronze cups.
    static QStringList MatchTexts(const AchieveModel& achieve);

    QString Uid;
    QString remark;
    bool enterLimit = false, seatLimit = false, talkLimit = false;

    std::unique_ptr<brivane::Avatar> Avatar;
    ui::Text Name, CoinsNumber, RemarkText;
    ui::View CoinsRow, ButtonGroup, NormalPart, MatchPart, EmoticonsList, Content;
    ui::Button Btn_GameOption, Btn_Partner, RemarkButton;
    std::vector<ui::Button> EmoticonButtons;
    std::vector<ui::Text> Prices;
    std::vector<ui::Text> CashFigures, MatchFigures;
    DOPopup& Popup() { return *popup_; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Reset();
    void ShowEmoticons(const QList<QJsonObject>& emoticons);
    void StopDim();

    std::unique_ptr<DOPopup> popup_;
    DisposableGroup wiring_;
    ui::Tween dim_;
    int asked_ = 0; ///< the "gamerdetail" call whose answer the profile waits for
    LifeToken life_;
};

} // namespace brivane

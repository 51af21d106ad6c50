/*
 * Connects the room's state and the bus events to the table's header, banner, buttons and toasts.
 * All wiring is done once in the constructor: state such as Type or Paused drives lasting display
 * through the controller, while events such as Modify or KickOut mostly give a passing toast. The
 * info banner is written from three places, namely the match room status, the pause state and the
 * insurance state, so a change to one must consider when the others set or hide it.
 */
#include "table/RoomSettings.h"

#include "core/CShapeExtensions.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "table/Controller.h"
#include "table/OwnerSettingToasts.h"
#include "table/TableTexts.h"
#include "ui/dialogs/PokerUI.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {
constexpr int kServerUpgrade = 5;
constexpr int kOwnerPause = 2;

// Goes through GetRemarkOrName with both uid and name, so a remark kept for the player can stand
// in for the name sent by the event.
QString DisplayName(const QJsonObject& event) {
    return GameData::Shared().GetRemarkOrName(String(event, u"uid"), String(event, u"name"));
}

bool InMTT() {
    return GameData::Shared().Type.Value() == GameType::MTT;
}
} // namespace

RoomSettings::RoomSettings(Controller& table) : table_(table) {
    GameData& room = GameData::Shared();
    RxSubjects& bus = RxSubjects::Shared();
    // Several callbacks below keep this reference, so views() must return an object that lives as
    // long as the subscriptions.
    const auto& v = table_.views();
    // One handler serves the IP, GPS and insurance settings; the changed value is not passed on,
    // setRoomSetting is simply run again.
    const auto settingsChanged = [this](const bool&) { table_.setRoomSetting(); };

    subscriptions_ += room.Type.Subscribe([this](const GameType&) { OnType(); });
    subscriptions_ += room.GameStarted.Subscribe([this](const bool& started) {
        // Tournament tables leave the start button and the not-started display alone here.
        if (InMTT())
            return;
        if (started)
            table_.setStartButton(false);
        else
            table_.setNotStarted();
    });
    subscriptions_ += bus.Ending.Subscribe([](const RxData&) { PokerUI::Toast(QStringLiteral("房主提前结束牌局")); });
    subscriptions_ += room.IPLimit.Subscribe(settingsChanged);
    subscriptions_ += room.GPSLimit.Subscribe(settingsChanged);
    subscriptions_ += room.NeedInsurance.Subscribe(settingsChanged);
    subscriptions_ +=
        room.RoomName.Subscribe([&v](const QString& name) { v.gameInfoTexts[0].SetText(TableTexts::RoomName(name)); });
    subscriptions_ += room.GameCode.Subscribe([&v](const QString&) { v.InviteCodeGo.Hide(); });
    subscriptions_ += room.TableNumber.Subscribe([&v](const int& table) {
        if (!InMTT())
            return;
        v.gameInfoTexts[1].SetText(TableTexts::TableNumber(table));
        v.gameInfoTexts[2].SetText(QString());
    });
    subscriptions_ += room.MatchData.MatchRoomStatus.Subscribe([this](const MatchRoomStat& status) {
        if (!InMTT())
            return;
        // A status without a banner text hides the info line, so an older banner does not stay
        // behind.
        if (const auto banner = TableTexts::MatchRoomBanner(status))
            table_.setInfoText(*banner);
        else
            table_.HideInfo();
    });
    subscriptions_ += room.Paused.Subscribe([this](const int& paused) { OnPaused(paused); });
    // This is the announcement, separate from the Paused state handled by OnPaused. The upgrade
    // warning is shown to everyone, the owner's pause only while a hand is being played, since it
    // takes effect after that hand.
    subscriptions_ += bus.Pausing.Subscribe([](const RxData& e) {
        if (Int(e.Data, u"type") == kServerUpgrade)
            PokerUI::Toast(QStringLiteral("服务器即将升级，牌局将强制暂停"));
        else if (GameData::Shared().InGame)
            PokerUI::Toast(QStringLiteral("房主已暂停游戏（下一手生效）"));
    });
    subscriptions_ += bus.Modify.Subscribe([](const OwnerSettingChanges& changes) {
        for (const QString& toast : OwnerSettingToasts::Of(changes))
            PokerUI::Toast(toast);
    });
    subscriptions_ +=
        bus.KickOut.Subscribe([](const RxData& e) { PokerUI::Toast(TableTexts::KickOut(DisplayName(e.Data))); });
    subscriptions_ += bus.StandUp.Subscribe([](const RxData& e) {
        // A negative `where` gives no notice.
        if (Int(e.Data, u"where") >= 0)
            PokerUI::Toast(TableTexts::StandUp(DisplayName(e.Data)));
    });
    subscriptions_ += room.TalkLimit.Subscribe([this](const bool& limit) { table_.TalkLimit(limit); });
    subscriptions_ += room.InsuranceState.Subscribe([this](const bool& insuring) {
        const GameData& room = GameData::Shared();
        // Without insurance in the room the banner is left to its other writers. When insuring
        // ends, it is hidden only in a started game, so a not-started display is kept.
        if (!room.NeedInsurance.Value())
            return;
        if (insuring)
            table_.setInfoText(QStringLiteral("购买保险中，全场禁言…"));
        else if (room.GameStarted.Value())
            table_.HideInfo();
    });
    subscriptions_ += bus.NoTalking.Subscribe(
        [](const RxData& e) { PokerUI::Toast(TableTexts::NoTalking(DisplayName(e.Data), Int(e.Data, u"type") == 1)); });
    subscriptions_ += room.OpRBtnsTypes.Subscribe([](const QList<int>& types) {
        for (int i = 0; i < types.size(); ++i)
            GameSetting::SetOpBtnValue(types[i], i + 1);
    });
}

// Runs on each type change and must set both directions: the outer card places are switched on
// again when the type is no longer king-three. Their parents are toggled, not the containers
// themselves.
void RoomSettings::OnType() {
    const GameType type = GameData::Shared().Type.Value();
    const auto& v = table_.views();
    table_.RefreshPageButtons();
    if (GameData::Shared().IsMatch())
        table_.setStartButton(false);
    if (type == GameType::Normal)
        v.matchLogo.Hide();
    else
        table_.setIconByType(type);
    // The king-three table deals three public cards, into the middle places.
    const bool fivePlaces = type != GameType::KingThree;
    v.PublicCardContainers.front().Parent().SetActive(fivePlaces);
    v.PublicCardContainers.back().Parent().SetActive(fivePlaces);
}

// The upgrade case comes first so that it also reaches matches and games not yet started, which
// the next check leaves out. The owner's pause shows its banner only between hands; during a hand,
// or with another value such as 0, the banner is hidden.
void RoomSettings::OnPaused(int paused) {
    const GameData& room = GameData::Shared();
    if (paused == kServerUpgrade) {
        PokerUI::DisAlert(QStringLiteral("服务器升级中…"));
        return;
    }
    if (room.IsMatch() || !room.GameStarted.Value())
        return;
    if (paused == kOwnerPause && !room.InGame)
        table_.setInfoText(QStringLiteral("房主已暂停游戏"));
    else
        table_.HideInfo();
}

} // namespace brivane

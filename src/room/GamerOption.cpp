/*
 * Shows the owner's options for one player and sends what the owner decides. Open takes the popup
 * from its pool, Init records the limits as they stand and Show sets the name and the two buttons;
 * on confirm the switches are compared with the recorded limits. From the profile, OpenFor first
 * asks the server for the players list and RowOf picks the player out of the reply. The calls act
 * on `uid`, which Init sets, so the popup has to be filled again at each opening.
 */
#include "room/GamerOption.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "net/Connect.h"
#include "room/GamerList.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

GamerOption::GamerOption(QObject* owner) {
    Button enter, back;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("GamerOption.qml")),
         NameTable(QStringLiteral("GamerOption"))
             .Add(QStringLiteral("EnterToggle"), EnterToggle)
             .Add(QStringLiteral("SeatToggle"), SeatToggle)
             .Add(QStringLiteral("TalkToggle"), TalkToggle)
             .Add(QStringLiteral("Name"), Name)
             .Add(QStringLiteral("StandUpButton"), StandUpButton)
             .Add(QStringLiteral("KickOutButton"), KickOutButton)
             .Add(QStringLiteral("EnterButton"), enter)
             .Add(QStringLiteral("BackButton"), back),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    taps_ += enter.OnClick([this] { Enter(); });
    taps_ += back.OnClick([this] { Back(); });
    taps_ += StandUpButton.OnClick([this] { StandUp(); });
    taps_ += KickOutButton.OnClick([this] { KickOut(); });
}

GamerOption::~GamerOption() {
    // Drops the tap handlers while the members they use still exist.
    taps_.Clear();
}

PoolTemplate GamerOption::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<GamerOption>(owner); }};
}

GamerOption* GamerOption::Open(const GamerRow& row, bool fromList) {
    GamerOption* option = PoolMan::Spawn<GamerOption>(Template(), G::DialogCvs());
    if (!option)
        return nullptr;
    option->Popup().Show();
    option->Init(row.enterLimit, row.seatLimit, row.talkLimit, row.uid, fromList);
    option->Show(row);
    return option;
}

GamerRow GamerOption::RowOf(const QString& uid, const QList<QJsonObject>& list) {
    for (const QJsonObject& entry : list)
        if (CShapeExtensions::String(entry, u"uid") == uid)
            return GamerRow::From(entry);
    // Not on the owner's list (the answer came without them): no limits, as the table sees them.
    GamerRow row;
    row.uid = uid;
    const GameData& data = GameData::Shared();
    const int seat = data.FindPlayerIndex(uid);
    // Without a list entry, a seat at the table is the only sign of presence: a negative index
    // gives `inRoom` false, and Show then hides both the stand-up and the kick-out button.
    row.inRoom = seat >= 0;
    row.seat = seat;
    if (const auto player = data.Players.Get(seat))
        row.name = player->Name;
    return row;
}

void GamerOption::OpenFor(const QString& uid) {
    if (!Connect::HasShared()) {
        _::Log(QStringLiteral("Brivane: the player's options without a session"));
        return;
    }
    Connect::Shared().Emit(QJsonObject{{"f", "gamerlist"}, {"args", QJsonObject{{"type", 2}}}},
                           Connect::RetHandler([uid](const QJsonObject& ret) {
                               // `uid` is captured by value, as the reply comes after OpenFor has
                               // returned. `false` makes the back button return to the profile.
                               Open(RowOf(uid, CShapeExtensions::DL(ret, u"list")), false);
                           }),
                           Connect::ErrorHandler{});
}

// Each switch and its recorded limit get the same value, so a switch nobody touches compares equal
// on confirm and sends nothing.
void GamerOption::Init(bool enter, bool seat, bool talk, const QString& who, bool fromTheList) {
    EnterToggle.SetOn(enter);
    SeatToggle.SetOn(seat);
    TalkToggle.SetOn(talk);
    enterLimit = enter;
    seatLimit = seat;
    talkLimit = talk;
    uid = who;
    fromList = fromTheList;
}

void GamerOption::Show(const GamerRow& row) {
    name_ = GameData::Shared().GetRemarkOrName(row.uid, row.name);
    Name.SetText(name_);
    // A watcher is in the room with a negative seat, so they can be kicked out but not stood up.
    StandUpButton.SetActive(row.inRoom && row.seat >= 0);
    KickOutButton.SetActive(row.inRoom);
}

// `was` is the limit at opening. A limit that was on and is switched off sends {"uid", "cancel":
// 1}; one that was off and is switched on sends {"uid"} alone.
void GamerOption::SendLimit(const QString& call, const Toggle& toggle, bool was) const {
    if (toggle.IsOn() == was || !Connect::HasShared())
        return;
    QJsonObject args{{"uid", uid}};
    if (!toggle.IsOn())
        args.insert(QStringLiteral("cancel"), 1);
    Connect::Shared().Emit(QJsonObject{{"f", call}, {"args", args}});
}

void GamerOption::SendAbout(const QString& call) const {
    if (Connect::HasShared())
        Connect::Shared().Emit(QJsonObject{{"f", call}, {"args", QJsonObject{{"uid", uid}}}});
}

void GamerOption::Enter() {
    SendLimit(EnterCall, EnterToggle, enterLimit);
    SendLimit(SeatCall, SeatToggle, seatLimit);
    SendLimit(TalkCall, TalkToggle, talkLimit);
    // Closes at once, without waiting for the server's answers.
    popup_->Close();
}

void GamerOption::Back() {
    popup_->Close();
    if (fromList)
        GamerList::Open();
    else
        TablePlugins::Call(&TablePlugins::OpenProfile, "OpenProfile", uid);
}

void GamerOption::StandUp() {
    SendAbout(QStringLiteral("standup"));
    popup_->Close();
}

QString GamerOption::KickOutAsk(const QString& name) {
    return QStringLiteral("确定将") + name + QStringLiteral("请出房间？");
}

void GamerOption::KickOut() {
    popup_->Close();
    // Copied before the question is asked: the closed popup belongs to a pool and may be filled
    // for another player before the owner answers, which would change `uid`.
    const QString who = uid;
    PokerUI::Alert(
        KickOutAsk(name_),
        [who] {
            // Tested when the owner confirms, since the session may have ended while the question
            // was open.
            if (Connect::HasShared())
                Connect::Shared().Emit(QJsonObject{{"f", "kickout"}, {"args", QJsonObject{{"uid", who}}}});
        },
        [] {});
}

} // namespace brivane

/*
 * Shows a player's profile in a pooled popup that opens at once with placeholders and is filled
 * when the server answers. Open spawns the view and calls Init, which sets up the buttons, sends
 * the request and shows the popup; OnGamerDetail later writes the figures, the remark and the
 * emoticon prices. As the view is reused, Reset clears it on despawn, and the counter asked_ ties
 * each answer to the opening that asked for it. An emoticon event dims the background for a while
 * through a pair of chained tweens held in dim_.
 */
#include "history/UserDetail.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "history/UserRemark.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/GameSetting.h"
#include "state/Player.h"
#include "ui/plugins/TablePlugins.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"
#include "ui/tween/Tweens.h"

#include <array>
#include <cmath>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {

// The order has to match CashTexts, as OnGamerDetail pairs names and texts by index alone.
// kMatchNames and MatchTexts are tied in the same way.
constexpr std::array<const char*, 8> kCashNames = {"Hands", "Join",       "PreRaise", "ThreeBet",
                                                   "CBet",  "Aggressive", "ShowHand", "JoinWin"};
constexpr std::array<const char*, 8> kMatchNames = {"SNGJoin",     "WinMatchCount", "WinMatchPercent", "ReturnPercent",
                                                    "SNGBankroll", "Golden",        "Silver",          "Copper"};
constexpr double kDimSeconds = 0.3;
constexpr double kDimHoldSeconds = 3.5;
constexpr int kAvatarSize = 150;
constexpr int kListHiddenPadding = 40;

NameTable& AddTexts(NameTable& table, const auto& names, std::vector<Text>& texts) {
    // The vector gets its full size before its elements are added to the table. Load fills them
    // later through the table, and growing the vector in between could move them.
    texts.resize(names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        table.Add(QLatin1String(names[k]), texts[k]);
    return table;
}

} // namespace

UserDetail::UserDetail(QObject* owner) {
    NameTable table(QStringLiteral("UserDetail"));
    View avatarPlace;
    Button close;
    table.Add(QStringLiteral("Name"), Name)
        .Add(QStringLiteral("CoinsNumber"), CoinsNumber)
        .Add(QStringLiteral("RemarkText"), RemarkText)
        .Add(QStringLiteral("CoinsRow"), CoinsRow)
        .Add(QStringLiteral("ButtonGroup"), ButtonGroup)
        .Add(QStringLiteral("NormalPart"), NormalPart)
        .Add(QStringLiteral("MatchPart"), MatchPart)
        .Add(QStringLiteral("EmoticonsList"), EmoticonsList)
        .Add(QStringLiteral("Content"), Content)
        .Add(QStringLiteral("AvatarPlace"), avatarPlace)
        .Add(QStringLiteral("Btn_GameOption"), Btn_GameOption)
        .Add(QStringLiteral("Btn_Partner"), Btn_Partner)
        .Add(QStringLiteral("RemarkButton"), RemarkButton)
        .Add(QStringLiteral("Close"), close)
        .AddList(QStringLiteral("EmoticonButton"), EmoticonButtons, kEmoticonCount)
        .AddList(QStringLiteral("Price"), Prices, kEmoticonCount);
    // Both sets of figures are bound whichever kind of game is running, because the view is reused
    // and Init chooses the visible part at each opening.
    AddTexts(table, kCashNames, CashFigures);
    AddTexts(table, kMatchNames, MatchFigures);
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("UserDetail.qml")), table, nullptr, owner);

    Avatar = brivane::Avatar::Create(avatarPlace);
    Avatar->Root().SetSize(QSizeF(kAvatarSize, kAvatarSize));
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    // Emoticon ids start at 1, so button k stands for id k + 1, the numbering ShowEmoticons
    // expects from the server.
    for (int k = 0; k < int(EmoticonButtons.size()); ++k)
        wiring_ += EmoticonButtons[k].OnClick([this, k] { OnEmoticonClick(k + 1); });
    wiring_ += Btn_GameOption.OnClick([this] { OnGamerOptionClick(); });
    wiring_ += Btn_Partner.OnClick([this] { OnGamerData(); });
    wiring_ += RemarkButton.OnClick([this] { OnRemark(); });
    // The backdrop closes it too, but a tall profile leaves little of it to tap.
    wiring_ += close.OnClick([this] { popup_->Close(); });
    // The subscription lasts as long as wiring_, also while the view rests in its pool, hence the
    // test for a spawned view.
    wiring_ += RxSubjects::Shared().Emoticon.Subscribe([this](const RxData&) {
        if (IsSpawned())
            SetBGCol();
    });
    // Runs last because it writes to the texts, the avatar and the emoticon buttons, which have to
    // exist by then.
    Reset();
}

UserDetail::~UserDetail() {
    // The running tween's completion callback uses this object, so it has to be stopped before the
    // members go.
    StopDim();
}

PoolTemplate UserDetail::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<UserDetail>(owner); }};
}

UserDetail* UserDetail::Open(const QString& uid) {
    auto* view = PoolMan::Spawn<UserDetail>(Template(), G::DialogCvs());
    if (view)
        view->Init(uid);
    return view;
}

void UserDetail::OnSpawn() {
    // Sets the colour anew, since a despawn can stop the dimming halfway and leave the background
    // in between.
    Image(Root().Item()).SetColor(kBackground);
}

void UserDetail::OnDespawn() {
    StopDim();
    Reset();
}

void UserDetail::Reset() {
    ++asked_; // an answer still on its way belongs to the player shown before
    Name.SetText(QStringLiteral("-"));
    for (auto* figures : {&CashFigures, &MatchFigures})
        for (const Text& text : *figures)
            text.SetText(QStringLiteral("-"));
    Avatar->Reset();
    RemarkText.SetText(kNoRemark);
    remark.clear();
    enterLimit = seatLimit = talkLimit = false;
    // An empty list disables the emoticon buttons and puts a dash in place of each price.
    ShowEmoticons({});
}

void UserDetail::Init(const QString& uid) {
    const GameData& data = GameData::Shared();
    Uid = uid;
    buttonInit(uid);
    MatchPart.SetActive(data.IsMatch());
    NormalPart.SetActive(!data.IsMatch());
    // Emoticons go from the user's seat to the player's.
    const bool noEmoticons = data.IsMe(uid) || !data.GetMyPlayer()->IsValid() || GameSetting::emoticonClose() ||
                             data.FindPlayerIndex(uid) == -1;
    EmoticonsList.SetActive(!noEmoticons);
    // The padding stands in for the hidden list and goes back to 0 when the list shows, because
    // the view may have been used for another player before.
    Content.SetProperty("bottomPadding", noEmoticons ? kListHiddenPadding : 0);

    // If player A is asked for with number 5, Reset moves the counter to 6 and opening player B
    // makes it 7. A's late answer still carries 5 and is dropped.
    const int ask = ++asked_;
    if (Connect::HasShared())
        Connect::Shared().Emit(QStringLiteral("gamerdetail"), QJsonObject{{"uid", uid}},
                               [this, alive = life_.Observe(), ask](const QJsonObject& ret) {
                                   // The life check has to come first: asked_ is a member and may
                                   // be read only while the view exists.
                                   if (!alive.expired() && ask == asked_)
                                       OnGamerDetail(ret);
                               },
                               {});
    // Doesn't wait for the answer; without a connection the placeholders simply stay.
    popup_->Show();
}

void UserDetail::buttonInit(const QString& uid) {
    const GameData& data = GameData::Shared();
    const TablePlugins& plugins = TablePlugins::Installed();
    const bool own = data.IsMe(uid);
    CoinsRow.SetActive(own);
    // Coins are counted in hundredths: 12345 is passed on as 123.45.
    if (own)
        CoinsNumber.SetText(_::ToCnDigit(float(data.Coins) / 100.0f, false));
    RemarkButton.SetActive(!own);
    ButtonGroup.SetActive(!own);
    if (own)
        return;
    // A button whose page is not in this build stays hidden.
    Btn_GameOption.SetActive(data.Owner && !data.IsMatch() && bool(plugins.OpenGamerOption));
    // Both buttons are set to shown or hidden at each opening of another player's profile, so no
    // state is left from the player before. This one needs the player to be at the table and a
    // normal game.
    Btn_Partner.SetActive(data.FindPlayerIndex(uid) != -1 && data.Type.Value() == GameType::Normal &&
                          bool(plugins.OpenPartnerList));
}

QStringList UserDetail::CashTexts(const AchieveModel& a) {
    // An empty hand count is shown as 0. The aggressiveness figure may be infinite or not a
    // number, as a ratio with a zero divisor is, and then reads as 0 too.
    return {a.total_hand_count.isEmpty() ? QStringLiteral("0") : a.total_hand_count,
            _::PercentStr(a.entry_hand_percent),
            _::PercentStr(a.pfr_hand_percent),
            _::PercentStr(a.t_bet_percent),
            _::PercentStr(a.c_bet_round_percent),
            _::GeneralNumber(std::isfinite(a.aggressiveness) ? a.aggressiveness : 0.0f, 7),
            _::PercentStr(a.showdown_hand_percent),
            _::PercentStr(a.entry_win_hand_percent)};
}

QStringList UserDetail::MatchTexts(const AchieveModel& a) {
    return {QString::number(a.total_match_count),     QString::number(a.win_match_count),
            _::PercentStr(a.win_match_percent),       _::PercentStr(a.bankroll_return_percent),
            _::Coin2Diamond(a.total_bankroll_return), QString::number(a.golden_cup_count),
            QString::number(a.silver_cup_count),      QString::number(a.copper_cup_count)};
}

void UserDetail::OnGamerDetail(const QJsonObject& ret) {
    remark = String(ret, u"remark");
    _::Log(QStringLiteral("gamerdetail:") + remark);
    // Only logged: the method goes on and fills in what the answer does hold.
    if (!ret.value(QLatin1String("profile")).isObject() || !ret.value(QLatin1String("achieve")).isObject())
        _::Log(QStringLiteral("Brivane: gamerdetail without \"profile\" or \"achieve\": %1").arg(Serialize(ret)));
    const QJsonObject profile = Dict(ret, u"profile");
    Name.SetText(BoundedString(profile, u"name"));
    Avatar->SetImage(BoundedString(profile, u"avatar", kMaxUrlLength));
    // The placeholder goes to the label only. The member keeps the empty text, so OnRemark doesn't
    // hand the placeholder to the remark page as if it were a remark.
    RemarkText.SetText(remark.isEmpty() ? kNoRemark : remark);

    const AchieveModel achieve = ToObject<AchieveModel>(Dict(ret, u"achieve"));
    const bool match = GameData::Shared().IsMatch();
    const QStringList texts = match ? MatchTexts(achieve) : CashTexts(achieve);
    std::vector<Text>& figures = match ? MatchFigures : CashFigures;
    // Bounded by both lists, so a difference in length leaves figures at their dash instead of
    // reading past the end.
    for (int k = 0; k < int(figures.size()) && k < texts.size(); ++k)
        figures[k].SetText(texts[k]);
    // In a match the three limits are not read and keep their last values, which Reset puts at
    // false.
    if (!match) {
        enterLimit = Int(ret, u"enter_limit") == 1;
        seatLimit = Int(ret, u"seat_limit") == 1;
        talkLimit = Int(ret, u"talk_limit") == 1;
    }
    ShowEmoticons(DL(ret, u"emoticon"));
}

void UserDetail::ShowEmoticons(const QList<QJsonObject>& emoticons) {
    // First switches each button off, then lets the answer switch on those it names. A button
    // without an entry therefore stays disabled with a dash for its price.
    for (int k = 0; k < int(EmoticonButtons.size()); ++k) {
        EmoticonButtons[k].SetInteractable(false);
        if (k < int(Prices.size()))
            Prices[k].SetText(QStringLiteral("-"));
    }
    const int coins = GameData::Shared().Coins;
    for (const QJsonObject& e : emoticons) {
        const int id = Int(e, u"id");
        const int coin = Int(e, u"coin");
        // The id comes from the server and is used as an index, so one outside the buttons or
        // prices is logged and skipped.
        if (id < 1 || id > int(EmoticonButtons.size()) || id > int(Prices.size())) {
            _::Log(QStringLiteral("Brivane: gamerdetail names no emoticon button %1").arg(id));
            continue;
        }
        Prices[id - 1].SetText(_::Coin2Diamond(coin));
        // Id 3 goes to index 2. With 500 coins, a price of 300 or exactly 500 leaves the button
        // enabled and 501 disables it. If an id appears twice, the later entry wins.
        EmoticonButtons[id - 1].SetInteractable(coins >= coin);
    }
}

void UserDetail::OnEmoticonClick(int pid) {
    // Sends the 1-based id and leaves the popup open. The dimming doesn't start here but with the
    // event on the Emoticon subject.
    if (Connect::HasShared())
        Connect::Shared().Emit(QJsonObject{{"f", "emoticon"}, {"args", QJsonObject{{"uid", Uid}, {"pid", pid}}}});
}

void UserDetail::OnGamerOptionClick() {
    const auto& open = TablePlugins::Installed().OpenGamerOption;
    if (!open)
        return TablePlugins::Missing("OpenGamerOption");
    // A single-instance page: it replaces the profile, and its way back opens it again.
    open(Uid);
}

void UserDetail::OnGamerData() {
    const auto& open = TablePlugins::Installed().OpenPartnerList;
    if (!open)
        return TablePlugins::Missing("OpenPartnerList");
    open(Uid);
}

void UserDetail::OnRemark() {
    UserRemark::Open(Uid, remark);
}

void UserDetail::SetBGCol() {
    // A new emoticon during the dimming stops the running tween and starts the sequence over, so
    // two tweens never compete for the colour.
    StopDim();
    const View root = Root();
    dim_ = Tweens::Color(root, kDimmed, kDimSeconds).OnComplete([this, root] {
        // Starts when the first fade ends: 0.3 seconds to dim, 3.5 of waiting and 0.3 back, about
        // 4.1 in all. Storing it in dim_ lets StopDim reach whichever half is running.
        dim_ = Tweens::Color(root, kBackground, kDimSeconds).SetDelay(kDimHoldSeconds);
    });
}

void UserDetail::StopDim() {
    // The destructor comes here too, possibly after the tween engine has gone, so Kill is called
    // only while the engine exists.
    if (TweenEngine::HasShared())
        dim_.Kill();
}

} // namespace brivane

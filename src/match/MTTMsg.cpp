/*
 * Runs the tournament page: its facts, its four tabs, its height and its clock. Open takes a page
 * from the pool, shows it and calls Init, which writes what the game data already holds, requests
 * the rest and selects the first tab. OnOverview fills in the answer and starts a clock that
 * counts on from the elapsed time received. The list tabs load their own rows and change the
 * page's height through SetGoSize. OnDespawn stops the clock, the requests, the tabs and the
 * height tween.
 */
#include "match/MTTMsg.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/Tweens.h"

#include <QUrl>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

namespace {

const QColor kOffLabel(255, 255, 255, 153); // white at alpha 0.6
// Derived from the delay the list tabs wait, 200 ms giving 0.2 s, so that the rows arrive as the
// resize ends; the two must change together.
constexpr double kResizeSeconds = MTTListTab::kResizeMs / 1000.0;

// Only the value 1 counts as on.
void ShowSwitch(const Text& text, int value) {
    const _::MsgText msg = _::SetMsgText(value == 1);
    text.SetText(msg.Text);
    text.SetColor(msg.Color);
}

} // namespace

MTTMsg::MTTMsg(QObject* owner) {
    RecyclingList list2, list3, list4;
    Text jackpot, count;
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("MTTMsg.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("CloseButton"), close_)
             .Add(QStringLiteral("MatchName"), MatchName)
             .Add(QStringLiteral("PlayerNum"), PlayerNum)
             .Add(QStringLiteral("TimePassed"), TimePassed)
             .Add(QStringLiteral("ButtomText"), ButtomText)
             .Add(QStringLiteral("EntryFee"), EntryFee)
             .Add(QStringLiteral("LvUpTime"), LvUpTime)
             .Add(QStringLiteral("InitalScore"), InitalScore)
             .Add(QStringLiteral("TableNum"), TableNum)
             .Add(QStringLiteral("RoomPlayerNum"), RoomPlayerNum)
             .Add(QStringLiteral("RoomNum"), RoomNum)
             .Add(QStringLiteral("Rebuy"), Rebuy)
             .Add(QStringLiteral("AddOn"), AddOn)
             .Add(QStringLiteral("BlindLv"), BlindLv)
             .Add(QStringLiteral("LimitLevel"), LimitLevel)
             .Add(QStringLiteral("HalfBreak"), HalfBreak)
             .Add(QStringLiteral("GPSLimit"), GPSLimit)
             .Add(QStringLiteral("IPLimit"), IPLimit)
             .Add(QStringLiteral("P1GoParent"), P1GoParent)
             .Add(QStringLiteral("P2GoParent"), P2GoParent)
             .Add(QStringLiteral("P3GoParent"), P3GoParent)
             .Add(QStringLiteral("P4GoParent"), P4GoParent)
             .Add(QStringLiteral("P2GoParent/List"), list2)
             .Add(QStringLiteral("P2GoParent/JackpotTotal"), jackpot)
             .Add(QStringLiteral("P2GoParent/Count"), count)
             .Add(QStringLiteral("P3GoParent/List"), list3)
             .Add(QStringLiteral("P4GoParent/List"), list4)
             .AddList(QStringLiteral("Toggles"), Toggles, 4),
         nullptr, owner);
    // Kept in the order of Toggles, since OnToggle uses one index for the toggle, its label and
    // its page.
    for (const Toggle& toggle : Toggles)
        labels_.emplace_back(toggle.Find(QStringLiteral("Label")).Item());
    // Only the tab switched on shows its content.
    for (const View& content : {P1GoParent, P2GoParent, P3GoParent, P4GoParent})
        content.Hide();
    // The result tells a tab whether to hold its rows back until the resize is over.
    const auto resize = [this](bool addHeight) { return SetGoSize(addHeight); };
    p2_ = std::make_unique<MTTMsgP2>(list2, jackpot, count, resize);
    p3_ = std::make_unique<MTTMsgP3>(list3, resize);
    p4_ = std::make_unique<MTTMsgP4>(list4, resize);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    closeTap_ = close_.OnClick([this] { popup_->Close(); });
    // Subscribed last, when the contents are hidden and the tab objects exist, because OnToggle
    // uses both.
    for (std::size_t i = 0; i < Toggles.size(); ++i)
        toggleTaps_ += Toggles[i].OnValueChanged([this, i](bool on) { OnToggle(int(i), on); });
}

// Cuts the toggles off before the members are destroyed, so that no late change reaches tabs
// already gone.
MTTMsg::~MTTMsg() {
    toggleTaps_.Clear();
}

PoolTemplate MTTMsg::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<MTTMsg>(owner); }};
}

MTTMsg* MTTMsg::Open() {
    auto* page = PoolMan::Spawn<MTTMsg>(Template(), G::DialogCvs());
    if (!page)
        return nullptr;
    page->popup_->Show();
    page->Init();
    return page;
}

// A page last used on a tall tab would otherwise come out of the pool tall.
void MTTMsg::OnSpawn() {
    Root().SetSize({Root().Width(), kNormalHeight});
}

void MTTMsg::OnDespawn() {
    disposable_.Dispose();
    requests_.Reset();
    p2_->Reset();
    p3_->Reset();
    p4_->Reset();
    // SetGoSize tags its tween with this id; left running, it would go on resizing a page that is
    // back in the pool.
    Tweens::Kill(InstanceId());
}

void MTTMsg::Init() {
    const GameData& data = GameData::Shared();
    MatchName.SetText(data.RoomName.Value());
    // Stands in until OnOverview has the real numbers, and stays if the answer can't be parsed.
    PlayerNum.SetText(QStringLiteral("-/-"));
    EntryFee.SetText(_::Coin2Diamond(data.MatchData.JoinFee));
    LvUpTime.SetText(QString::number(data.MatchData.Time / 60) + QStringLiteral("分钟"));
    InitalScore.SetText(QString::number(data.MatchData.BankrollNum));
    // The id is the host's: it names one path segment and nothing more.
    const QString id = QString::fromUtf8(QUrl::toPercentEncoding(data.MatchID));
    requests_.Get(QStringLiteral("/match/") + id, {{QStringLiteral("roomid"), data.Room.Value()}},
                  [this](const QString& body) { OnOverview(body); });
    SelectTab(0);
}

void MTTMsg::OnOverview(const QString& body) {
    _::Log(QStringLiteral("赛事信息：") + body);
    const auto answer = PageRequests::ParseBody(body, "tournament overview");
    if (!answer)
        return;
    const QJsonObject& a = *answer;
    const int blindLv = Int(a, u"blind_lv");
    const int limitLevel = Int(a, u"limit_level");
    const int tableNum = Int(a, u"table_num");
    PlayerNum.SetText(QString::number(Int(a, u"valid_gamers")) + QLatin1Char('/') +
                      QString::number(Int(a, u"ready_gamers")));
    // Registration stays open through the limit level itself: with a limit of 6, blind level 6
    // still shows the late entry text and level 7 shows it closed.
    ButtomText.SetText(limitLevel < blindLv ? QStringLiteral("已截止报名")
                                            : QStringLiteral("延时报名至第%1级别").arg(limitLevel));
    state = Int(a, u"state");
    timer = Int(a, u"spent");
    ShowTimePassed();
    // Table number 0 is shown as the final table.
    TableNum.SetText(tableNum == 0 ? QStringLiteral("决赛桌") : QString::number(tableNum));
    RoomPlayerNum.SetText(QString::number(Int(a, u"max_seats")));
    RoomNum.SetText(QString::number(Int(a, u"table_count")));
    Rebuy.SetText(QString::number(Int(a, u"rebuy_count")));
    AddOn.SetText(QString::number(Int(a, u"add_on")));
    BlindLv.SetText(QString::number(blindLv));
    LimitLevel.SetText(QString::number(limitLevel));
    ShowSwitch(HalfBreak, Int(a, u"half_break"));
    ShowSwitch(GPSLimit, Int(a, u"gps_limit"));
    ShowSwitch(IPLimit, Int(a, u"ip_limit"));
    // Stops the clock of an earlier answer before the state is looked at, so an ended match is
    // left with none and its closing text is not overwritten by a tick.
    disposable_.Dispose();
    if (state == kEnded) {
        TimePassed.SetText(QStringLiteral("比赛已结束"));
        ButtomText.SetText(QString());
        return;
    }
    StartClock();
}

void MTTMsg::ShowTimePassed() {
    TimePassed.SetText(QStringLiteral("已进行：") + _::SecondStr(timer) + QStringLiteral("，"));
}

// Adds one second per tick to the elapsed time received, so 125 becomes 126. Ticks while the page
// is hidden are not counted.
void MTTMsg::StartClock() {
    disposable_ = Scheduler::Shared().Every(1000, [this] {
        if (!Root().ActiveInHierarchy())
            return;
        ++timer;
        ShowTimePassed();
    });
}

// Returns false when the page already has the height asked for, and a list tab then fills its rows
// at once. The check uses the present height, so a call in mid-animation starts a new tween from
// the height reached and returns true.
bool MTTMsg::SetGoSize(bool addHeight) {
    const double target = addHeight ? kTallHeight : kNormalHeight;
    const double from = Root().Height();
    if (qFuzzyCompare(from, target))
        return false;
    // The width is the layout's: the page already spans the table's width.
    const double width = Root().Width();
    // Ends a resize still running, so that two tweens never set the height in turn.
    Tweens::Kill(InstanceId());
    Tweens::Value(from, target, kResizeSeconds, [root = Root(), width](double h) {
        root.SetSize({width, h});
    }).SetTag(InstanceId());
    return true;
}

// An index outside the toggles is ignored. Switching a toggle on reaches OnToggle through its
// subscription, so only a tab that is already on needs the direct call.
void MTTMsg::SelectTab(int index) {
    if (index < 0 || index >= int(Toggles.size()))
        return;
    // Switching on the tab that is already on still refreshes it.
    if (Toggles[std::size_t(index)].IsOn())
        OnToggle(index, true);
    else
        Toggles[std::size_t(index)].SetOn(true);
}

// Runs for the tab going off as well as for the one coming on; going off only dims the label and
// hides the page. `index` must be 0 to 3, as it picks from the four pages unchecked.
void MTTMsg::OnToggle(int index, bool on) {
    const std::size_t i = std::size_t(index);
    if (i < labels_.size())
        labels_[i].SetColor(on ? selectCol : kOffLabel);
    const View pages[] = {P1GoParent, P2GoParent, P3GoParent, P4GoParent};
    pages[i].SetActive(on);
    if (!on)
        return;
    switch (index) {
    case 0:
        // The first tab has no list to ask for a height, so the page goes back to normal here; the
        // other tabs were given SetGoSize for that.
        SetGoSize(false);
        break;
    case 1:
        p2_->requestData();
        break;
    case 2:
        p3_->SetPageCor();
        break;
    default:
        p4_->requestData();
        break;
    }
}

} // namespace brivane

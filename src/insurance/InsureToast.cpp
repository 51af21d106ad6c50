/*
 * Turns insurance notices from the bus into text and shows them in a fading view, or as a toast
 * for some types. OnNotice sets the countdown, picks the message, then fills the view and shows
 * it. The one-second timer starts when the fade-in is done; each tick lowers `countdown`, whose
 * subscriber rewrites the message. Show and Hide share one tween and one timer, and each stops
 * both before it goes on.
 */
#include "insurance/InsureToast.h"

#include "core/Format.h"
#include "core/Scheduler.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/MoreTimeModel.h"
#include "state/Player.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/RichText.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/Tweens.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

namespace {

const QString kCyan = QStringLiteral("<color=#18FFFFFF>");
const QString kOrange = QStringLiteral("<color=#FFAB40FF>");
const QString kBlue = QStringLiteral("<color=#4FC3F7FF>");
const QString kEnd = QStringLiteral("</color>");

QString Amount(int value) {
    return kOrange + _::Num2CnDigit(value) + kEnd;
}

} // namespace

InsureToast::InsureToast(const ui::View& parent, QPointF place) : parent_(parent), place_(place) {
    RxSubjects& bus = RxSubjects::Shared();
    subscriptions_ += bus.InsuranceNotices.Subscribe([this](const InsuranceNotice& n) { OnNotice(n); });
    // Only a message whose IsRound is false changes the count; a timer already running goes on
    // down from the new total.
    subscriptions_ += bus.Moretime.Subscribe([this](const RxData& e) {
        const auto more = ToObject<MoreTimeModel>(e.Data);
        if (!more.IsRound())
            countdown.Set(more.total);
    });
    for (Subject<RxData>* hiding : {&bus.GameOver, &bus.ToInsurance, &bus.Look})
        subscriptions_ += hiding->Subscribe([this](const RxData&) { Hide(); });
    // Zero is still shown, and the step below it ends the timer. From 2 the ticks give 1, 0 and
    // -1: the text reads 1s, then 0s, and stays there when -1 stops the count.
    subscriptions_ += countdown.SubscribeChanges([this](const int& left) {
        if (left >= 0)
            MsgText.SetRichText(cdText(left));
        else
            StopCountdown();
    });
}

// Does nothing once the view is loaded, so both OnNotice, which needs the texts bound, and Show
// can call it.
void InsureToast::MakeView() {
    if (Root())
        return;
    ui::View avatar;
    Load(ui::Templates::ModuleUrl(QStringLiteral("insurance"), QStringLiteral("InsureToast.qml")),
         ui::NameTable(QStringLiteral("InsureToast"))
             .Add(QStringLiteral("MsgText"), MsgText)
             .Add(QStringLiteral("NameText"), NameText)
             .Add(QStringLiteral("SeePage"), SeePage)
             .Add(QStringLiteral("Avatar"), avatar),
         parent_.Item());
    AvatarView = std::make_unique<Avatar>(avatar);
    Root().SetAnchoredPosition(place_);
    // Starts hidden and fully transparent, so the first Show has something to fade in from.
    Root().Hide();
    Root().SetAlpha(0);
    // A watcher who closed the panel opens it again from the notice.
    subscriptions_ += SeePage.OnClick([] {
        if (Connect::HasShared())
            Connect::Shared().Emit(QJsonObject{{"f", "showinsurance"}});
    });
}

// The pushes are cut off first, so none can start a new timer or tween; then the two that call
// back into this object are stopped.
InsureToast::~InsureToast() {
    subscriptions_.Clear();
    StopCountdown();
    tween.Kill();
}

bool InsureToast::IsToast(int type) {
    return type == ManyLeaders || type == NoRisk || type == Declined;
}

QString InsureToast::cdText(int time) {
    return QStringLiteral("玩家购买保险中") + kCyan + QString::number(time) + QStringLiteral("s") + kEnd;
}

// An empty result tells OnNotice to hide the view. Buying without a time gives the text for 0
// seconds.
std::optional<QString> InsureToast::Message(const InsuranceNotice& n, const QString& toName) {
    switch (n.Type) {
    case ManyLeaders:
        return QStringLiteral("多名领先玩家，将直接发牌");
    case NoRisk:
        return QStringLiteral("无需风险控制，将直接发牌");
    case Buying:
        return cdText(n.Time.value_or(0));
    case Declined:
        return QStringLiteral("领先玩家选择直接发牌");
    case Leading:
        return kOrange + QStringLiteral("继续领先") + kEnd + QStringLiteral("\n结算时将扣除保费");
    case Paid:
        // Without a premium to deduct, the second line is left out.
        if (n.Amount == 0)
            return QStringLiteral("获得保险赔付：") + Amount(n.Pay);
        return QStringLiteral("获得保险赔付：") + Amount(n.Pay) + QStringLiteral("\n扣除保费：") + Amount(n.Amount);
    case Tied:
        return QStringLiteral("未买中保险，牌面打平");
    case WonPot:
        return QStringLiteral("获得底池：") + Amount(n.Pot) + QStringLiteral("\n扣除保费：") + Amount(n.Amount);
    case Overtaken:
        // The name goes into rich text, so it is escaped; otherwise a tag typed in a name would be
        // read as markup.
        return QStringLiteral("未买中保险\n被") + kBlue + ui::RichText::Escape(toName) + kEnd + QStringLiteral("反超");
    case Bought:
        return QStringLiteral("已购买") + kCyan + QString::number(n.Ct) + kEnd + QStringLiteral("张OUTS\n保费") +
               Amount(n.Amount) + QStringLiteral("，预计赔付") + Amount(n.Pay);
    default:
        return std::nullopt;
    }
}

void InsureToast::OnNotice(const InsuranceNotice& n) {
    const GameData& room = GameData::Shared();
    const std::shared_ptr<Player> player = room.FindPlayer(n.Uid);
    if (!player->IsValid())
        return; // not a seated player
    const QString name = room.GetRemarkOrName(n.Uid, player->Name);
    const QString toName = n.ToUid.isEmpty() ? QString() : room.FindPlayer(n.ToUid)->Name;
    if (n.Time)
        countdown.Set(*n.Time);
    else
        StopCountdown();
    const std::optional<QString> message = Message(n, toName);
    if (!message) {
        Hide();
        return;
    }
    if (IsToast(n.Type)) {
        const QString text = *message;
        // The text is copied into the callback because `message` is gone by the time the fade
        // ends.
        Hide([text] { PokerUI::Toast(text); });
        return;
    }
    MakeView();
    SeePage.SetActive(n.Type == Buying);
    // Must come after the countdown is set: its subscriber may just have written the buying text
    // into MsgText, and this replaces it with the notice's own message.
    MsgText.SetRichText(*message);
    NameText.SetText(name);
    AvatarView->Uid = n.Uid;
    AvatarView->SetImage(player->Avatar);
    Show(n.Time.value_or(0) > 0);
}

void InsureToast::Show(bool shouldCd) {
    MakeView();
    // Stops a fade-out still running, whose completion would hide the view again.
    tween.Kill();
    StopCountdown();
    Root().Show();
    Root().SetAsLastSibling();
    tween = ui::Tweens::Fade(Root(), 1, duration);
    // The timer waits for the fade-in, so the first second is counted from the moment the notice
    // is fully visible.
    if (shouldCd)
        tween.OnComplete([this] { startCd(); });
}

void InsureToast::Hide(std::function<void()> complete) {
    tween.Kill();
    StopCountdown();
    if (!Root().ActiveSelf()) {
        if (complete)
            complete(); // nothing to fade: the toast shows at once
        return;
    }
    // The view stays active until the fade is over; `complete` runs first, then the view is
    // hidden.
    tween = ui::Tweens::Fade(Root(), 0, duration).OnComplete([this, complete = std::move(complete)] {
        if (complete)
            complete();
        Root().Hide();
    });
}

// Ends the previous timer first, so that two never lower the same count; a count of 0 starts none.
void InsureToast::startCd() {
    StopCountdown();
    if (countdown.Value() == 0)
        return;
    disposable = Scheduler::Shared().Every(1000, [this] { countdown.Set(countdown.Value() - 1); });
}

void InsureToast::StopCountdown() {
    disposable.Dispose();
}

} // namespace brivane

/*
 * Runs a purchase offer from its opening to the server's answer. Open shows the dialog and calls
 * Rebuy or AddOn, which store the offer before setup fills the view from it; setup also listens
 * for the server's end of the offer and, for a relive, starts the countdown. Enter and Exit stop
 * the countdown and close the dialog at once. The answer to a purchase therefore works on a copy
 * of the offer, not on the dialog.
 */
#include "match/RebuyOrAddon.h"

#include "core/Log.h"
#include "core/Scheduler.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QJsonDocument>

namespace brivane {

using namespace ui;

RebuyOrAddon::RebuyOrAddon(QObject* owner) {
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("RebuyOrAddon.qml")),
         NameTable(QStringLiteral("RebuyOrAddon"))
             .Add(QStringLiteral("Title"), Title)
             .Add(QStringLiteral("Message"), Message)
             .Add(QStringLiteral("CueText"), CueText)
             .Add(QStringLiteral("CueText"), CueLine)
             .Add(QStringLiteral("RebuyTimesRow"), RebuyTimesRow)
             .Add(QStringLiteral("RebuyTimesRow/RebuyTimes"), RebuyTimes)
             .Add(QStringLiteral("Enter"), enter_)
             .Add(QStringLiteral("Enter/EnterText"), EnterText)
             .Add(QStringLiteral("Exit"), exit_),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    enterTap_ = enter_.OnClick([this] { Enter(); });
    exitTap_ = exit_.OnClick([this] { Exit(); });
}

RebuyOrAddon::~RebuyOrAddon() = default;

PoolTemplate RebuyOrAddon::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<RebuyOrAddon>(owner); }};
}

RebuyOrAddon* RebuyOrAddon::Open(bool addOn, bool relive) {
    auto* dialog = PoolMan::Spawn<RebuyOrAddon>(Template(), G::DialogCvs());
    if (!dialog)
        return nullptr;
    dialog->popup_->Show({}, true, true, !relive);
    if (addOn)
        dialog->AddOn(relive);
    else
        dialog->Rebuy(relive);
    return dialog;
}

void RebuyOrAddon::OnDespawn() {
    // The pooled object lives on after closing, so a timer or subscription left behind could close
    // its next opening.
    countdown_.Dispose();
    serverEnd_.Clear();
}

void RebuyOrAddon::Rebuy(bool relive) {
    radata_.emplace(QStringLiteral("rebuy"));
    relive_ = relive;
    setup();
}

void RebuyOrAddon::AddOn(bool relive) {
    radata_.emplace(QStringLiteral("addon"));
    relive_ = relive;
    setup();
}

void RebuyOrAddon::setup() {
    const RAData& offer = *radata_;
    Title.SetText(offer.title);
    EnterText.SetText(offer.title);
    CueText.SetRichText(offer.cue);
    // CueText and CueLine are bound to the same item, one to write the text and one to switch it.
    // A relive offer hides the warning.
    CueLine.SetActive(!relive_);
    const std::shared_ptr<Player> me = GameData::Shared().GetMyPlayer();
    // The row needs a valid player to read LeftRebuy from; otherwise it is hidden, so that no
    // count from an earlier opening stays on screen.
    const bool rebuysShown = offer.type == QLatin1String("rebuy") && me && me->IsValid();
    RebuyTimesRow.SetActive(rebuysShown);
    if (rebuysShown)
        RebuyTimes.SetText(QString::number(me->LeftRebuy()) + QStringLiteral("次"));
    closeWhenServerEndsOffer();
    if (relive_)
        setupDispose();
    else
        Message.SetRichText(offer.desc());
}

void RebuyOrAddon::setupDispose() {
    // Any earlier countdown is stopped first, or two timers would both take seconds from
    // remaining_.
    countdown_.Dispose();
    remaining_ = kReliveSeconds;
    setMessage(remaining_);
    countdown_ = Scheduler::Shared().Every(1000, [this] {
        // The test sees the value before the decrement. Starting from 15, the first tick shows 14
        // and the fourteenth shows 1; the fifteenth finds 1 and closes the dialog, so 0 is not
        // shown.
        if (remaining_-- != 1) {
            setMessage(remaining_);
            return;
        }
        countdown_.Dispose();
        popup_->Close(); // the server decides by its own clock
    });
}

void RebuyOrAddon::closeWhenServerEndsOffer() {
    // The server's relive window runs on the tournament's clock, which may be ahead of ours:
    // once it has placed the user nothing can be bought, and the result must not open under it.
    serverEnd_.Clear();
    // Whichever event comes first ends the countdown and both subscriptions, so the other one does
    // not close the dialog again.
    const auto close = [this](const RxData&) {
        countdown_.Dispose();
        serverEnd_.Clear();
        popup_->Close();
    };
    RxSubjects& bus = RxSubjects::Shared();
    serverEnd_ += bus.MatchRank.Subscribe(close);
    serverEnd_ += bus.GameEnd.Subscribe(close);
}

void RebuyOrAddon::setMessage(int seconds) {
    Message.SetRichText(QStringLiteral("筹码量输光了，%1（%2秒）").arg(radata_->desc()).arg(seconds));
}

void RebuyOrAddon::Enter() {
    _::Log(QStringLiteral("开始重构"));
    countdown_.Dispose();
    if (Connect::HasShared()) {
        // The handler needs its own copy: by the time the answer comes, the pooled dialog may have
        // been opened again and radata_ replaced by another offer.
        const RAData offer = *radata_;
        Connect::Shared().Emit(
            QJsonObject{{"f", offer.type}, {"for_match", 1}},
            Connect::AnswerHandler([offer](const QJsonObject& ret, int err) { OnAnswer(offer, ret, err); }), [] {},
            Connect::kTimeoutSeconds);
    }
    // The dialog closes without waiting for the answer, whose outcome is told in a toast.
    popup_->Close();
}

void RebuyOrAddon::OnAnswer(const RAData& offer, const QJsonObject& ret, int err) {
    _::Log(QStringLiteral("重构返回数据：") + QString::fromUtf8(QJsonDocument(ret).toJson(QJsonDocument::Compact)));
    if (err == ErrNoCoins) {
        PokerUI::Toast(QStringLiteral("金币不足，无法购买筹码量"), 2);
        return;
    }
    // Error 0 alone does not mean that chips were bought. The count goes up only when the answer
    // also carries "bankroll"; without it the code runs on and tells the user that the request
    // awaits the room owner's approval.
    if (err == 0 && ret.contains(QLatin1String("bankroll"))) {
        offer.increase();
        PokerUI::Toast(offer.successText(), 2);
        return;
    }
    // The failure text stands for codes not handled by name. The title fills %1, so a rebuy
    // answered with 1202 reads "还有重购申请在审核中".
    QString text = QStringLiteral("%1失败");
    if (err == 0)
        text = QStringLiteral("%1申请已提交，等待房主审核中");
    else if (err == ErrPending)
        text = QStringLiteral("还有%1申请在审核中");
    PokerUI::Toast(text.arg(offer.title), 2);
}

void RebuyOrAddon::Exit() {
    countdown_.Dispose();
    // Without a connection the refusal is not sent, but the dialog still closes.
    if (relive_ && Connect::HasShared())
        Connect::Shared().Emit(QJsonObject{{"f", "nobuy"}, {"for_match", 1}});
    popup_->Close();
}

} // namespace brivane

/*
 * Shows what a match costs and pays the entry through the session. OnSpawn copies the amounts from
 * the shared game data into the texts; the confirm button runs TakeCoin, and its answer goes to
 * OnAnswer, which closes the popup whatever the code.
 */
#include "match/JoinMatch.h"

#include "core/Format.h"
#include "core/Log.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/dialogs/PayFor.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

JoinMatch::JoinMatch(QObject* owner) {
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("JoinMatch.qml")),
         NameTable(QStringLiteral("JoinMatch"))
             .Add(QStringLiteral("EntryFee"), EntryFee)
             .Add(QStringLiteral("InitialScoreboard"), InitialScoreboard)
             .Add(QStringLiteral("Coins"), Coins)
             .Add(QStringLiteral("Charge"), Charge)
             .Add(QStringLiteral("Confirm"), confirm_),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Down2Up;
    confirmTap_ = confirm_.OnClick([this] { TakeCoin(); });
}

JoinMatch::~JoinMatch() = default;

PoolTemplate JoinMatch::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<JoinMatch>(owner); }};
}

JoinMatch* JoinMatch::Spawn() {
    return PoolMan::Spawn<JoinMatch>(Template(), G::DialogCvs());
}

void JoinMatch::OnSpawn() {
    const GameData& data = GameData::Shared();
    // Must stay a bare integer: TakeCoin reads the fee back from this text, and toInt would give 0
    // for one such as "1,000".
    EntryFee.SetText(QString::number(data.MatchData.SNGJoinFee()));
    InitialScoreboard.SetRichText(QStringLiteral("初始筹码量：<color=#fff>%1</color>").arg(data.MatchData.BankrollNum));
    Charge.SetText(QString::number(data.MatchData.SNGServerFee()));
    Coins.SetText(_::Diamond2CnDigit(data.Coins));
}

void JoinMatch::TakeCoin() {
    // Without a session nothing is sent and the dialog stays open.
    if (!Connect::HasShared()) {
        _::Log(QStringLiteral("Brivane: no session for \"takecoin\""));
        return;
    }
    // The answer may come after the dialog is destroyed. The watch has then expired with life_,
    // and the handler leaves `this` alone.
    const LifeToken::Watch alive = life_.Observe();
    Connect::Shared().Emit(
        QJsonObject{{"f", "takecoin"}, {"args", QJsonObject{{"multiple", EntryFee.PlainText().toInt()}}}},
        Connect::AnswerHandler([this, alive](const QJsonObject&, int err) {
            if (!alive.expired())
                OnAnswer(err);
        }),
        [] {}, Connect::kTimeoutSeconds);
}

// Other codes, success among them, close the dialog without a message. When coins are short,
// PayFor gets a callback that publishes TakeCoin on the bus.
void JoinMatch::OnAnswer(int err) {
    if (err == ErrNoCredit)
        PokerUI::Toast(QStringLiteral("联盟额度不足"), 2);
    else if (err == ErrNoCoins)
        _::PayFor([] { RxSubjects::Shared().TakeCoin.OnNext(RxData{}); });
    popup_->Close();
}

} // namespace brivane

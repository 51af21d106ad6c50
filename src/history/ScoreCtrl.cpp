/*
 * Fills a pooled page with a new request at each spawn. Page spawns the view, OnSpawn sends the
 * request, and reload passes the answer through ScoreRows into rowData_ and from there into
 * model_, which the list shows. The constructor hands model_ to the list once; later answers
 * replace its rows only.
 */
#include "history/ScoreCtrl.h"

#include "core/CShapeExtensions.h"
#include "net/Connect.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

ScoreCtrl::ScoreCtrl(QObject* owner) : model_(ScoreRows::Keys()) {
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("ScoreCtrl.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("Hands"), Hands)
             .Add(QStringLiteral("Pot"), Pot)
             .Add(QStringLiteral("Time"), Time)
             .Add(QStringLiteral("Buy"), Buy)
             .Add(QStringLiteral("PotLabel"), PotLabel)
             .Add(QStringLiteral("BuyLabel"), BuyLabel)
             .Add(QStringLiteral("_Adapter"), _Adapter),
         nullptr, owner);
    _Adapter.SetModel(&model_);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Left2Right;
}

ScoreCtrl::~ScoreCtrl() = default;

PoolTemplate ScoreCtrl::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<ScoreCtrl>(owner); }};
}

// Returns null when the pool yields no page, so the caller has to test the result before showing
// it.
DOPopup* ScoreCtrl::Page() {
    auto* page = PoolMan::Spawn<ScoreCtrl>(Template(), G::DialogCvs());
    return page ? &page->Popup() : nullptr;
}

void ScoreCtrl::OnSpawn() {
    requestData();
}

void ScoreCtrl::requestData() {
    // Without a connection nothing is sent and the page keeps the rows it has.
    if (!Connect::HasShared())
        return;
    // No error path: a lost or late answer leaves the rows of the last opening.
    Connect::Shared().Emit(
        QJsonObject{{"f", "gamerlist"}}, [this](const QJsonObject& ret) { reload(ret); }, Connect::ErrorHandler{});
}

void ScoreCtrl::reload(const QJsonObject& ret) {
    const GameData& data = GameData::Shared();
    // Read when the answer arrives. The same flag picks the labels and the keys, so a tournament's
    // player count never stands under the average pot label.
    const bool match = data.IsMatch();
    Hands.SetText(ToString(ret.value(u"handid")));
    Time.SetText(QString::number(Int(ret, u"hand_time")) + QStringLiteral("s"));
    PotLabel.SetText(match ? QStringLiteral("人  数：") : QStringLiteral("平均底池："));
    BuyLabel.SetText(match ? QStringLiteral("均  筹：") : QStringLiteral("平均买入："));
    Pot.SetText(ToString(ret.value(match ? u"left_count" : u"avg_pot")));
    Buy.SetText(ToString(ret.value(match ? u"avg_bankroll" : u"avg_buy")));
    // The typed rows are kept for rowData(); the model gets their presented values, in the same
    // order.
    rowData_ = ScoreRows::Build(ret, match, data.NeedInsurance.Value());
    model_.SetRows(ScoreRows::Present(rowData_));
}

} // namespace brivane

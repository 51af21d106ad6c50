/*
 * Drives the audit countdown from three subscriptions made in the constructor: a pass for the
 * local user hides it, a refusal hides it and raises a toast, and each AuditCD value shows it or,
 * at zero or below, hides it. Show starts a repeating timer that only updates the number; taking
 * the view away is left to Hide.
 */
#include "room/WaitForAudit.h"

#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <algorithm>

namespace brivane {

using namespace ui;

WaitForAudit::WaitForAudit(const View& scene) : scene_(scene) {
    RxSubjects& bus = RxSubjects::Shared();
    subscriptions_ += bus.Pass.Subscribe([this](const RxData& e) {
        if (GameData::Shared().IsMe(e.Data.value(QStringLiteral("uid")).toString()))
            Hide();
    });
    subscriptions_ += bus.UnPass.Subscribe([this](const RxData&) {
        Hide();
        PokerUI::Toast(RefusalText());
    });
    subscriptions_ += GameData::Shared().AuditCD.Subscribe([this](int secs) {
        if (secs <= 0)
            Hide();
        else
            Show(secs);
    });
}

WaitForAudit::~WaitForAudit() {
    subscriptions_.Clear();
    disposable.Dispose();
}

QString WaitForAudit::RefusalText() {
    const GameType type = GameData::Shared().Type.Value();
    const QString what = type == GameType::MTT   ? QStringLiteral("购买")
                         : type == GameType::SNG ? QStringLiteral("报名")
                                                 : QStringLiteral("带入");
    // An MTT table gives 房主拒绝您的购买申请; SNG puts 报名 in the gap, and other types 带入.
    return QStringLiteral("房主拒绝您的%1申请").arg(what);
}

void WaitForAudit::Show(int secs) {
    if (!Root())
        Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("WaitForAudit.qml")),
             NameTable(QStringLiteral("WaitForAudit")).Add(QStringLiteral("CountDown"), CountDown), scene_.Item());
    left = secs;
    CountDown.SetText(QString::number(left));
    Root().Show();
    // A call during a running countdown restarts it from the new value; the old timer goes first,
    // so two never count down together.
    disposable.Dispose();
    disposable = Scheduler::Shared().Every(1000, [this] {
        left = std::max(0, left - 1);
        CountDown.SetText(QString::number(left));
    });
}

void WaitForAudit::Hide() {
    disposable.Dispose();
    Root().Hide();
}

} // namespace brivane

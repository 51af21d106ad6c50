#include "match/MTTWaiting.h"

#include "core/CShapeExtensions.h"
#include "core/Format.h"
#include "core/Scheduler.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <algorithm>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

MTTWaiting::MTTWaiting(const View& parent) {
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("MTTWaiting.qml")),
         NameTable(QStringLiteral("MTTWaiting"))
             .Add(QStringLiteral("AvatarPlace"), avatarPlace_)
             .Add(QStringLiteral("coins"), coins)
             .Add(QStringLiteral("inviteCode"), inviteCode)
             .Add(QStringLiteral("cdText"), cdText)
             .Add(QStringLiteral("RoomName"), RoomName),
         parent.Item());
    Root().FillParent();
    Root().Hide();
    avatar = Avatar::Create(avatarPlace_);
    // A tournament may be called off at any time before it starts; after that nothing is
    // coming for this table.
    disposables += RxSubjects::Shared().MTTMatch.Subscribe([](const RxData& e) {
        const int type = Int(e.Data, u"type");
        if (type == kCancelled)
            PokerUI::ToastThenExit(QStringLiteral("比赛已取消"));
        else if (type == kTooFewEntrants)
            PokerUI::ToastThenExit(QStringLiteral("报名人数不足，比赛已取消"));
    });
}

MTTWaiting::~MTTWaiting() = default;

void MTTWaiting::Init(const QJsonObject& look) {
    GameData& data = GameData::Shared();
    const QString name = String(look, u"name");
    data.GameCode = String(look, u"code");
    data.RoomName = name;
    avatar->SetImage(data.Avatar);
    coins.SetText(_::Num2CnDigit(Int(Dict(look, u"myself"), u"bankroll")));
    ts = Int(look, u"left_time");
    setTime();
    RoomName.SetText(name);
    inviteCode.Parent().Hide();
    disposable_.Dispose();
    if (ts > 0)
        disposable_ = Scheduler::Shared().Every(1000, [this] { Tick(); });
}

void MTTWaiting::Tick() {
    // Hidden (the table took over, or the view was reset), nobody is waiting any more.
    if (!Root().ActiveInHierarchy()) {
        disposable_.Dispose();
        return;
    }
    if (ts <= 0)
        return;
    --ts;
    setTime();
    if (ts <= 0)
        disposable_.Dispose();
}

QString MTTWaiting::CountdownText(int seconds) {
    // A start an hour or more away shows its hours: minutes alone would read as too soon.
    if (seconds >= 3600)
        return _::SecondStr(seconds);
    const int left = std::max(seconds, 0);
    return _::Fix(left / 60) + QLatin1Char(':') + _::Fix(left % 60);
}

void MTTWaiting::setTime() {
    cdText.SetText(CountdownText(ts));
}

} // namespace brivane

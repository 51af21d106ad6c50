#include "host/startup/GameLoading.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "host/External.h"
#include "net/Connect.h"
#include "net/HTTP.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/BackgroundSprite.h"

namespace brivane {

using namespace CShapeExtensions;
using namespace ui;

namespace {
// Above this "match_state" the tournament has no seat for the player any more.
constexpr int kLastWaitingMatchState = 9;
} // namespace

GameLoading::GameLoading(const View& layer) {
    Load(Templates::ModuleUrl(QStringLiteral("startup"), QStringLiteral("GameLoading.qml")),
         NameTable(QStringLiteral("GameLoading"))
             .Add(QStringLiteral("PanelPlace"), panelPlace_)
             .Add(QStringLiteral("BackButton"), backButton_)
             .Add(QStringLiteral("TableBg"), tableBg_),
         layer.Item());
    loadingScene = Root();
    loadingScene.FillParent();
    loadingScene.SetAsLastSibling();
    // The felt the user chose, as on the table the screen leads to.
    BackgroundSprite::Attach(tableBg_);
    // The frame clock steps at 60 per second (Scheduler::kFramesPerSecond).
    External::Instance();
    auto& bus = RxSubjects::Shared();
    disposables += bus.MatchLook.Subscribe([this](const RxData& e) { OnMatchLook(e); });
    disposables += bus.Look.Subscribe([this](const RxData&) { OnLook(); });
    disposables += bus.GameReset.Subscribe([this](bool) { OnReset(); });
    backTap_ = backButton_.OnClick([this] { Exit(); });
#ifndef NDEBUG
    DebugStart();
#endif
    Loading = std::make_unique<brivane::Loading>(panelPlace_);
    // A start message names the room: from then on the screen waits for it.
    disposables += GameData::Shared().Room.Subscribe([this](const QString& room) {
        if (!room.isEmpty())
            Loading->SetWaiting(true);
    });
}

GameLoading::~GameLoading() = default;

void GameLoading::SetTable(const View& scene, std::function<void()> reEnter) {
    gameScene = scene;
    reEnter_ = std::move(reEnter);
    if (!IsLoadingShown())
        return;
    // Nothing of the table is drawn under the loading screen.
    gameScene.Parent().Hide();
    loadingScene.SetAsLastSibling();
}

void GameLoading::SetMatchPanel(std::function<View()> make, std::function<void(const QJsonObject&)> init) {
    makeMatchPanel_ = std::move(make);
    initMatch_ = std::move(init);
}

void GameLoading::Exit() {
    External::Instance().Exit();
}

void GameLoading::OnMatchLook(const RxData& e) {
    if (Int(e.Data, QStringLiteral("match_state")) > kLastWaitingMatchState) {
        PokerUI::ToastThenExit(QStringLiteral("未匹配到您的比赛信息"));
        return;
    }
    if (!MTT && makeMatchPanel_)
        MTT = std::exchange(makeMatchPanel_, nullptr)();
    // Until a waiting panel is set the tip stays: hiding it would leave an empty screen.
    if (!MTT)
        return;
    Loading->Root().Hide();
    MTT.Show();
    if (initMatch_)
        initMatch_(e.Data);
}

void GameLoading::OnLook() {
    _::Log(QStringLiteral("开始游戏"));
    if (!IsLoadingShown())
        return;
    loadingScene.Hide();
    gameScene.Parent().Show();
    gameScene.Show();
    if (reEnter_)
        reEnter_();
    ModalHelper::VoiceToggle(true);
}

void GameLoading::OnReset() {
    const bool tableShown = gameScene.ActiveInHierarchy();
    loadingScene.Show();
    loadingScene.SetAsLastSibling();
    Loading->Root().Show();
    // After the close sequence there is no session: nothing is coming.
    Loading->SetWaiting(!GameData::Shared().Sid.isEmpty());
    MTT.Hide();
    Loading->SetRndText();
    if (!tableShown)
        return;
    PoolMan::DespawnAll();
    gameScene.Parent().Hide();
    ModalHelper::VoiceToggle(false);
}

void GameLoading::DebugStart() {
    // A debug build may start a test match given by its environment; never logged (the
    // session id is a secret).
    const QString match = qEnvironmentVariable("BRIVANE_DEBUG_MATCH");
    const QString sid = qEnvironmentVariable("BRIVANE_DEBUG_SID");
    if (match.isEmpty() || sid.isEmpty())
        return;
    External& external = External::Instance();
    if (const QString socket = qEnvironmentVariable("BRIVANE_DEBUG_SOCKET"); !socket.isEmpty())
        external.OnMessage(QStringLiteral("SetSocket"), socket);
    if (const QString api = qEnvironmentVariable("BRIVANE_DEBUG_API"); !api.isEmpty())
        external.OnMessage(QStringLiteral("SetAPIDomain"), api);
    if (const QString proxy = qEnvironmentVariable("BRIVANE_DEBUG_PROXY"); !proxy.isEmpty())
        external.OnMessage(QStringLiteral("SetProxy"), proxy);
    external.OnMessage(QStringLiteral("InitMatch"), match + QLatin1Char('&') + sid);
}

} // namespace brivane

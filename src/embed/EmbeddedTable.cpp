#include "embed/EmbeddedTable.h"

#include "betting/BettingPlugin.h"
#include "core/Scheduler.h"
#include "history/HistoryPlugin.h"
#include "history/hands/HandHistoryFiles.h"
#include "history/hands/HandRecorder.h"
#include "host/HeapTrim.h"
#include "insurance/InsurancePlugin.h"
#include "match/MTTWaiting.h"
#include "match/MatchPlugin.h"
#include "room/RoomPlugin.h"
#include "social/SocialPlugin.h"
#include "state/GameSetting.h"
#include "table/players/PlayerViews.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

namespace brivane {

namespace {
// The settings are read as the room state is made: the folder is chosen before anything.
bool ChooseDataDirectory(const QString& dir) {
    if (dir.isEmpty())
        return false;
    GameSetting::SetDataDirectory(dir);
    return true;
}
} // namespace

EmbeddedTable::EmbeddedTable(QQuickWindow& window, QQmlEngine& engine, Options options)
    : dataDirChosen_(ChooseDataDirectory(options.dataDir)), model_(std::move(options.model)),
      shell_(window, engine, options.views), automation_(window), keys_(window) {
    if (options.pictures) {
        pictures_.emplace(GameSetting::DataDirectory());
        picturesScope_.emplace(*pictures_);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        lifecycle_.emplace(*app);
    if (options.loadingScreenMade)
        options.loadingScreenMade();
    BettingPlugin::Fill(plugins_);
    InsurancePlugin::Fill(plugins_);
    RoomPlugin::Fill(plugins_);
    MatchPlugin::Fill(plugins_);
    SocialPlugin::Fill(plugins_);
    HistoryPlugin::Fill(plugins_);
    if (options.plugIn)
        options.plugIn(plugins_);
    table_ = std::make_unique<Controller>(PlayerViews::Install());
    shell_.SetTable(table_->views().GameScene, [this] { table_->ReEnter(); });
    if (options.views.loadingScreen) {
        shell_.Loading().SetMatchPanel(
            [this] {
                waiting_ = std::make_unique<MTTWaiting>(shell_.Loading().PanelPlace());
                return waiting_->Root();
            },
            [this](const QJsonObject& look) { waiting_->Init(look); });
    }
    // The page buttons show only for the pages plugged in; the table wires its own buttons,
    // the chat button opens the host's chat.
    pages_ = std::make_unique<UIManager>();
    pages_->Start();
    pages_->AttachSwipes(table_->views().GameScene);
    UIManager::Buttons buttons;
    buttons.Chat = table_->views().ChatButton;
    buttons.Menu = table_->views().MenuButton;
    buttons.HoldCards = table_->views().HoldCardsButton;
    pages_->BindButtons(buttons);
    // Once the host names the room the link is being opened, and the UI thread would wait
    // for the entry: the first opponent's view is made then, not after the snapshot.
    roomChosen_ = model_.Data().Room.SubscribeChanges([this](const QString&) {
        roomChosen_.Dispose();
        prepare_ = Scheduler::Shared().After(0, [] { PlayerViews::Prepare(); });
    });
    if (!options.handHistoryDir.isEmpty()) {
        const QString folder = QDir(GameSetting::DataDirectory()).absoluteFilePath(options.handHistoryDir);
        handFiles_ = std::make_unique<HandHistoryFiles>(folder);
        handRecorder_ = std::make_unique<HandRecorder>(model_.Bus(), model_.Data(),
                                                       [this](const HandRecord& hand) { handFiles_->Append(hand); });
    }
    // The JS wrappers of the views made and destroyed since are garbage until collected, and
    // what they hold keeps pages from being given back.
    heapTrim_ = std::make_unique<HeapTrim>(model_.Bus(), [&engine, trim = HeapTrim::SystemTrim()] {
        engine.collectGarbage();
        trim();
    });
}

EmbeddedTable::~EmbeddedTable() {
    heapTrim_.reset();
    roomChosen_.Dispose();
    prepare_.Dispose();
    handRecorder_.reset();
    pages_.reset();
    table_.reset();
    waiting_.reset();
}

} // namespace brivane

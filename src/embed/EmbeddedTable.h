#pragma once

#include "betting/PanelKeys.h"
#include "host/AppLifecycle.h"
#include "host/Instances.h"
#include "host/startup/UiShell.h"
#include "navigation/UIManager.h"
#include "table/Controller.h"
#include "ui/automation/Automation.h"
#include "ui/pictures/PictureCache.h"
#include "ui/plugins/TablePlugins.h"

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;

namespace brivane {

class HandHistoryFiles;
class HandRecorder;
class HeapTrim;
class MTTWaiting;

/// The whole table over a window, built in one place: the model's instances, the picture
/// cache, the view layer, the plug-ins of the subsystems beside the table, the table scene
/// with its players, its page manager and the automation channel. The desktop host (through
/// the C interface) and the view benchmarks build their table here.
class EmbeddedTable {
public:
    struct Options {
        Instances::Options model;
        UiShell::Options views;
        /// The folder of the settings and the picture cache; empty: the platform's app data
        /// folder (or the one chosen before).
        QString dataDir;
        /// The folder every hand the user plays is written to as a hand history (relative:
        /// in the data folder); empty: none are written.
        QString handHistoryDir;
        /// The players' pictures are downloaded and cached; off, they stay the default ones.
        bool pictures = true;
        /// Fills the plug-ins before the table is made, after the subsystems built so far
        /// (insurance); the entries left empty keep their buttons hidden.
        std::function<void(TablePlugins&)> plugIn;
        /// Called once the loading screen is made, before the table and its pages: a host that
        /// owns the window shows it here, so the person sees the loading screen while the rest
        /// is built.
        std::function<void()> loadingScreenMade;
    };

    EmbeddedTable(QQuickWindow& window, QQmlEngine& engine, Options options);
    ~EmbeddedTable();
    EmbeddedTable(const EmbeddedTable&) = delete;
    EmbeddedTable& operator=(const EmbeddedTable&) = delete;

    Instances& Model() { return model_; }
    UiShell& Shell() { return shell_; }
    Controller& Table() { return *table_; }
    UIManager& Pages() { return *pages_; }
    Automation& Channel() { return automation_; }

private:
    bool dataDirChosen_;
    Instances model_;
    std::optional<PictureCache> pictures_;
    std::optional<PictureCache::Scope> picturesScope_;
    std::optional<AppLifecycle> lifecycle_;
    TablePlugins plugins_;
    TablePlugins::Scope pluginsScope_{plugins_};
    UiShell shell_;
    std::unique_ptr<MTTWaiting> waiting_;
    std::unique_ptr<Controller> table_;
    std::unique_ptr<UIManager> pages_;
    Automation automation_;
    PanelKeys keys_;
    std::unique_ptr<HandHistoryFiles> handFiles_;
    std::unique_ptr<HandRecorder> handRecorder_;
    Disposable roomChosen_, prepare_;
    std::unique_ptr<HeapTrim> heapTrim_;
};

} // namespace brivane

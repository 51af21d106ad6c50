#pragma once

#include "core/DisposableGroup.h"
#include "host/startup/Loading.h"
#include "net/bus/RxData.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/ViewBase.h"

#include <QJsonObject>

#include <functional>
#include <memory>

namespace brivane {

/// The loading screen and the switch between it and the table. It shows a tip until the
/// first room snapshot ("look"), then hides itself and shows the table; a table reset
/// (`GameReset`) brings it back. For a tournament that has not seated the player yet
/// ("match_look") it shows the tournament waiting panel instead of the tip. Lives for the
/// whole program; the table is hidden, never destroyed.
class GameLoading : public ui::ViewBase {
public:
    /// Makes the loading screen on `layer` (the main UI layer), creates the host receiver and
    /// subscribes to the snapshot and reset events. In a debug build, a test match configured
    /// in the environment is started (see DebugStart).
    explicit GameLoading(const ui::View& layer);
    ~GameLoading() override;

    /// The table: `gameScene` (whose parent holds the whole table view) and its re-entry
    /// (`Controller.ReEnter`), run when the first snapshot arrives.
    void SetTable(const ui::View& gameScene, std::function<void()> reEnter);
    /// Makes the tournament waiting panel, and starts it with a "match_look" event's data. It
    /// is made on the first such event: a cash table never needs it.
    void SetMatchPanel(std::function<ui::View()> make, std::function<void(const QJsonObject&)> init);

    /// Where the loading panel and the tournament waiting panel go.
    const ui::View& PanelPlace() const { return panelPlace_; }

    /// The back button: leaves the table view.
    void Exit();

    /// The loading screen is shown (not the table).
    bool IsLoadingShown() const { return loadingScene.ActiveSelf(); }

    ui::View loadingScene, gameScene, MTT;
    std::unique_ptr<brivane::Loading> Loading;

private:
    void OnMatchLook(const RxData& e);
    std::function<ui::View()> makeMatchPanel_;
    void OnLook();
    void OnReset();
    static void DebugStart();

    ui::View panelPlace_, tableBg_;
    ui::Button backButton_;
    std::function<void()> reEnter_;
    std::function<void(const QJsonObject&)> initMatch_;
    Disposable backTap_;
};

} // namespace brivane

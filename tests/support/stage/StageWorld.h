#pragma once

#include "host/startup/UiShell.h"
#include "state/ISoundPlayer.h"
#include "support/QtWarnings.h"
#include "ui/plugins/TablePlugins.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>

namespace brivane::test {

/// Records the names of the sounds played.
class SoundRecorder : public ISoundPlayer {
public:
    void PlaySound(const QString& name) override { Played << name; }
    QStringList Played;
};

/// A 750 × 1334 offscreen window, shown.
class CanvasWindow : public QQuickWindow {
public:
    CanvasWindow();
};

/// The view layer's test world, as the program builds it (UiShell) over an offscreen
/// window: templates, tweens, the stage with its layers and the pool; sounds recorded, no
/// loading screen, the model's headless notices kept; the plug-ins (none plugged in until a
/// test fills them). Install the model's instances first. At the end a template problem (a
/// QML warning, a view class out of step with its template) fails the test.
struct StageWorld {
    StageWorld();
    ~StageWorld();
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    /// Runs deferred deletions (items destroyed with deleteLater).
    static void FlushDeletes();
    /// A tap (press and release of the left button) at the centre of `item`, as a finger
    /// gives it; layouts place their children first.
    void Tap(QQuickItem* item);

    QtWarnings warnings; ///< before the engine, so that it hears every template
    SoundRecorder sounds;
    QQmlEngine engine;
    CanvasWindow window;
    UiShell shell;
    ui::Stage* stage = &shell.Stage();
    ui::Templates& templates = shell.Templates();
    ui::TweenEngine& tweens = shell.Tweens();
    ui::ObjectsPool& pool = shell.Pool();
    TablePlugins plugins;
    TablePlugins::Scope pluginsScope{plugins};
};

} // namespace brivane::test

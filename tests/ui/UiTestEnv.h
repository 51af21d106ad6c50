#pragma once

#include "core/VirtualScheduler.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/TweenEngine.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace brivane::test {

/// Collects Qt warnings (QML errors and binding warnings arrive this way) while alive.
class QtWarnings {
public:
    QtWarnings();
    ~QtWarnings();
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    const QStringList& Lines() const;
    void Clear();
};

/// The view layer's test world: virtual time, a QML engine with the template loader, and a
/// 750 × 1334 offscreen window with the stage and its layers.
class UiTestEnv : public ::testing::Test {
public:
    /// A template of tests/ui/fixtures.
    static QUrl Fixture(const QString& file);
    /// Runs deferred deletions (items destroyed with deleteLater).
    static void FlushDeletes();

protected:
    UiTestEnv();
    ~UiTestEnv() override;

    /// A tap (press and release of the left button) at the centre of `item`, as a finger
    /// would give it.
    void Tap(QQuickItem* item);

    VirtualScheduler scheduler;
    Scheduler::Scope schedulerScope{scheduler};
    ui::TweenEngine tweens;
    ui::TweenEngine::Scope tweensScope{tweens};
    QQmlEngine engine;
    ui::Templates templates{engine};
    ui::Templates::Scope templatesScope{templates};
    ui::ObjectsPool pool;
    ui::ObjectsPool::Scope poolScope{pool};
    QQuickWindow window;
    std::unique_ptr<ui::Stage> stage;
    std::unique_ptr<ui::Stage::Scope> stageScope;
    QtWarnings warnings;
};

} // namespace brivane::test

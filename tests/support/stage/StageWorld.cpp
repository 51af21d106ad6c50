#include "support/stage/StageWorld.h"

#include "support/TemplateProblems.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>

#include <vector>

#include <gtest/gtest.h>

namespace brivane::test {

namespace {
UiShell::Options TestViews(ISoundPlayer& sounds) {
    UiShell::Options options;
    options.sound = &sounds;
    options.onScreenNotices = false;
    options.loadingScreen = false;
    return options;
}
// Layouts (rows, columns) place their children when polished, which the window does only
// before its next frame: polish the item's ancestors, outermost first. Running the event loop
// instead would also move the templates' real-time animations by however long the test took.
void PlaceChildren(QQuickItem* item) {
    std::vector<QQuickItem*> chain;
    for (QQuickItem* p = item; p; p = p->parentItem())
        chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ensurePolished();
}
} // namespace

CanvasWindow::CanvasWindow() {
    resize(750, 1334);
    contentItem()->setSize({750, 1334});
    show();
}

StageWorld::StageWorld() : shell(window, engine, TestViews(sounds)) {}

StageWorld::~StageWorld() {
    ExpectNoTemplateProblems(warnings, templates);
}

void StageWorld::FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StageWorld::Tap(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    PlaceChildren(item);
    const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window.mapToGlobal(scene.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, scene, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

} // namespace brivane::test

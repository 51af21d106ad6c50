#include "UiTestEnv.h"

#include "support/TemplateProblems.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>

#include "state/Player.h"

namespace brivane::test {

UiTestEnv::UiTestEnv() {
    window.resize(750, 1334);
    window.contentItem()->setSize({750, 1334});
    window.show();
    stage = std::make_unique<ui::Stage>(window.contentItem());
    stageScope = std::make_unique<ui::Stage::Scope>(*stage);
}

UiTestEnv::~UiTestEnv() {
    ExpectNoTemplateProblems(warnings, templates);
    stageScope.reset();
    stage.reset();
    FlushDeletes();
}

QUrl UiTestEnv::Fixture(const QString& file) {
    return QUrl::fromLocalFile(QStringLiteral(BRIVANE_UI_TEST_DIR "/fixtures/") + file);
}

void UiTestEnv::FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void UiTestEnv::StepFrames(int n) {
    int seen = 0;
    Disposable counter = scheduler.OnFrame([&seen](double) { ++seen; });
    while (seen < n)
        scheduler.Advance(1);
}

void UiTestEnv::OpenSession() {
    data.Sid = QStringLiteral("sid");
    data.Room.Set(QStringLiteral("r1"));
    Connect::Setup();
}

void UiTestEnv::SeatMe(int seat) {
    data.Uid = QStringLiteral("me");
    auto me = std::make_shared<Player>();
    me->Uid = QStringLiteral("me");
    me->Index = seat;
    data.Players.Set(seat, me);
}

void UiTestEnv::Tap(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    QCoreApplication::processEvents(); // layouts (rows, columns) place their children on polish
    const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window.mapToGlobal(scene.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, scene, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

} // namespace brivane::test

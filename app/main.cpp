#include "core/QtScheduler.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

namespace {

// Portrait canvas of the table; the window is scaled down to fit the screen.
constexpr int kCanvasWidth = 750;
constexpr int kCanvasHeight = 1334;

QSize FitToScreen(const QScreen* screen) {
    if (!screen)
        return {kCanvasWidth, kCanvasHeight};
    const QSize avail = screen->availableSize();
    const double scale = std::min({1.0, avail.width() * 0.95 / kCanvasWidth, avail.height() * 0.95 / kCanvasHeight});
    return {static_cast<int>(kCanvasWidth * scale), static_cast<int>(kCanvasHeight * scale)};
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("brivane-table"));
    brivane::QtScheduler scheduler;
    brivane::Scheduler::Scope schedulerScope(scheduler);

    QQuickView view;
    view.setTitle(QStringLiteral("Brivane Table"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/qml/Main.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(FitToScreen(view.screen()));
    view.show();
    return QGuiApplication::exec();
}

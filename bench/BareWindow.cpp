// The floor of the start-up benchmark: a bare Quick view of the table window's size, which
// shows nothing and says when its first frame is shown, as the desktop host does with
// --startup-times. It runs until it is stopped.

#include <QGuiApplication>
#include <QQuickView>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.resize(750, 1334);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] {
            std::fputs("startup: first frame\n", stderr);
            std::fflush(stderr);
        },
        Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}

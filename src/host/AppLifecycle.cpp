/*
 * Follows two application signals and passes them to the External receiver, with paused_ keeping
 * repeated or equivalent states from being sent twice.
 */
#include "host/AppLifecycle.h"

#include "host/External.h"

#include <QGuiApplication>

namespace brivane {

AppLifecycle::AppLifecycle(QGuiApplication& app) {
    stateConnection_ = QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app,
                                        [this](Qt::ApplicationState s) { OnStateChanged(s); });
    quitConnection_ = QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [this] { OnAboutToQuit(); });
}

// The slots capture this but the connections belong to the application, so they must be cut before
// the object goes.
AppLifecycle::~AppLifecycle() {
    QObject::disconnect(stateConnection_);
    QObject::disconnect(quitConnection_);
}

void AppLifecycle::OnStateChanged(Qt::ApplicationState state) {
    const bool background = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    // Hidden followed by Suspended is one pause.
    if (background == paused_)
        return;
    paused_ = background;
    if (paused_)
        External::Instance().OnPause();
    else
        External::Instance().OnResume();
}

void AppLifecycle::OnAboutToQuit() {
    External::Instance().OnQuit();
}

} // namespace brivane

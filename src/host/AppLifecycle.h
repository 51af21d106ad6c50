#pragma once

#include <QMetaObject>
#include <Qt>

class QGuiApplication;

namespace brivane {

/// Turns the application's state into the receiver's pause, resume and quit: hidden or
/// suspended pauses, back to active (or merely inactive) resumes; gaining or losing focus
/// alone changes nothing. Watches the application for its own lifetime.
class AppLifecycle {
public:
    explicit AppLifecycle(QGuiApplication& app);
    ~AppLifecycle();
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    /// One reported state (what the application's signal delivers).
    void OnStateChanged(Qt::ApplicationState state);
    /// The application is about to quit.
    void OnAboutToQuit();

    bool Paused() const { return paused_; }

private:
    QMetaObject::Connection stateConnection_;
    QMetaObject::Connection quitConnection_;
    bool paused_ = false;
};

} // namespace brivane

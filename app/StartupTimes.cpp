#include "StartupTimes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>

namespace brivane {

namespace {
// The window is a Quick window, which this host knows only as a QWindow: its frame signals
// are found by name.
bool ConnectByName(QWindow& window, const char* signal, QObject& receiver, const char* slot) {
    const QMetaObject* from = window.metaObject();
    const QMetaObject* to = receiver.metaObject();
    const int s = from->indexOfSignal(signal);
    const int r = to->indexOfSlot(slot);
    if (s < 0 || r < 0)
        return false;
    return static_cast<bool>(QObject::connect(&window, from->method(s), &receiver, to->method(r)));
}
} // namespace

StartupTimes::StartupTimes(std::function<bool()> roomHasPlayers, std::function<void(const QByteArray&)> write)
    : roomHasPlayers_(std::move(roomHasPlayers)), write_(std::move(write)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupTimes::eventFilter(QObject* watched, QEvent* event) {
    // A window's show event comes before it is exposed and draws.
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() != QEvent::Show || !window || window->parent())
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    if (!ConnectByName(*window, "afterAnimating()", *this, "OnAnimated()") ||
        !ConnectByName(*window, "frameSwapped()", *this, "OnFrame()"))
        write_("startup: the window has no frame signals");
    return false;
}

void StartupTimes::OnAnimated() {
    // Read before the frame is drawn, so the frame that follows is one that shows the players.
    if (!seatsShown_)
        playersBeforeFrame_ = roomHasPlayers_();
}

void StartupTimes::OnFrame() {
    if (!firstShown_) {
        firstShown_ = true;
        write_("startup: first frame");
    }
    if (!seatsShown_ && playersBeforeFrame_) {
        seatsShown_ = true;
        write_("startup: first frame with seats");
    }
}

} // namespace brivane

#pragma once

#include "core/Disposable.h"
#include "core/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace brivane::socketio {

/// How long a closing socket may wait for the peer's close frame before it is cut.
inline constexpr int kCloseGraceMs = 3000;

/// Cuts a closing socket that is still there `graceMs` from now: a peer that never answers
/// the close must not keep it alive for ever. `Socket` is a QObject with abort().
template <class Socket> void CutIfStillClosingAfter(Socket* socket, int graceMs = kCloseGraceMs) {
    if (!Scheduler::HasShared())
        return;
    auto grace = std::make_shared<Disposable>();
    *grace = Scheduler::Shared().After(graceMs, [p = QPointer<Socket>(socket)] {
        if (p) {
            p->abort();
            p->deleteLater();
        }
    });
    QObject::connect(socket, &QObject::destroyed, [grace] { grace->Dispose(); });
}

} // namespace brivane::socketio

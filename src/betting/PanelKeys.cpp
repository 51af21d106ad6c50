/*
 * Filters the window's events and hands each fresh key press to the action panel while that is
 * spawned.
 */
#include "betting/PanelKeys.h"

#include "betting/OP.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace brivane {

PanelKeys::PanelKeys(QQuickWindow& window) {
    window.installEventFilter(this);
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    OP* panel = OP::Instance();
    if (!panel || !panel->IsSpawned())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false; // a held key presses once
    // The panel decides: true stops the key here, false lets it travel on.
    return panel->OnKey(key->key());
}

} // namespace brivane

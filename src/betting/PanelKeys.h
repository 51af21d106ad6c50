#pragma once

#include <QObject>

class QQuickWindow;

namespace brivane {

/// Playing the turn from a keyboard: while the action panel is up, F folds, C checks or
/// calls, R opens the raise slider, A goes all in, 1 to 4 press the raise shortcuts, Enter
/// confirms, Esc cancels; with the keypad open, digits and Backspace type into it. Each key
/// presses the panel's button as a tap would, so a key does nothing that a tap could not.
class PanelKeys : public QObject {
public:
    /// Listens to the keys of `window` for as long as it lives.
    explicit PanelKeys(QQuickWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace brivane

#pragma once

#include <QList>

#include <functional>

namespace brivane {

/// The precise-raise keypad as the action panel drives it. The panel's precise-raise
/// button works only once a keypad is attached to the panel (`OP::SetKeypad`).
class AccurateKeypad {
public:
    virtual ~AccurateKeypad() = default;

    /// Opens the keypad for the raise range (smallest, largest); `onValueChange` gets every
    /// amount entered, `onClose` runs when the user closes the keypad.
    virtual void Show(const QList<int>& range, std::function<void(int)> onValueChange,
                      std::function<void()> onClose) = 0;
    /// Closes the keypad without calling back.
    virtual void Hide() = 0;
    /// A digit typed (0..9), as its key would.
    virtual void OnClick(int digit) = 0;
    /// The last digit taken back, as the delete key would.
    virtual void OnDelete() = 0;
};

} // namespace brivane

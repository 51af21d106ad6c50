#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <functional>

namespace brivane::ui {

/// A QML Slider: range, value, whole-number steps, and the finger on it.
class Slider : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "Slider"; }

    void SetRange(double min, double max) const;
    double Min() const;
    double Max() const;
    double Value() const;
    void SetValue(double value) const;
    /// Only whole numbers (steps of 1).
    void SetWholeNumbers(bool whole) const;
    /// The handle's place, 0 at the left end to 1 at the right end.
    double Position() const;
    bool IsPressed() const;

    /// Every change of the value (by the user or by SetValue).
    [[nodiscard]] Disposable OnValueChanged(std::function<void(double)> handler) const;
    /// The finger goes down (true) or up (false).
    [[nodiscard]] Disposable OnPressedChanged(std::function<void(bool)> handler) const;
    /// The user moves the handle (not SetValue).
    [[nodiscard]] Disposable OnMoved(std::function<void()> handler) const;
};

} // namespace brivane::ui

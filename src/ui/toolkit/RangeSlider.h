#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <functional>

namespace brivane::ui {

/// A QML RangeSlider: one track with two handles, the low one never past the high one; the
/// finger moves the handle nearest to it.
class RangeSlider : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "RangeSlider"; }

    void SetRange(double min, double max) const;
    double Low() const;
    double High() const;
    /// Sets both handles at once (in either order: the smaller goes to the low handle).
    void SetValues(double a, double b) const;

    /// Every change of either handle (by the user or by SetValues): low, high.
    [[nodiscard]] Disposable OnValuesChanged(std::function<void(double low, double high)> handler) const;

private:
    QObject* Node(const char* name) const;
};

} // namespace brivane::ui

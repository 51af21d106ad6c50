#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <functional>

namespace brivane::ui {

/// A QML check box or switch (any checkable button).
class Toggle : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "Toggle"; }

    bool IsOn() const;
    void SetOn(bool on) const;
    /// The label beside the mark, always shown as plain text (it may come from the server).
    void SetLabel(const QString& text) const;
    /// Every change of the state (by the user or by SetOn).
    [[nodiscard]] Disposable OnValueChanged(std::function<void(bool)> handler) const;
};

} // namespace brivane::ui

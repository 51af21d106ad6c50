#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <functional>

namespace brivane::ui {

/// A one-line text input (QML TextField or TextInput).
class TextField : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "TextField"; }

    QString Text() const;
    void SetText(const QString& text) const;
    /// Every change of the text (typing or SetText).
    [[nodiscard]] Disposable OnTextChanged(std::function<void(const QString&)> handler) const;
    /// The user confirms the input (the return key).
    [[nodiscard]] Disposable OnSubmit(std::function<void(const QString&)> handler) const;
};

} // namespace brivane::ui

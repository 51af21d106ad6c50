#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/Text.h"
#include "ui/tween/Tween.h"

#include <functional>

namespace brivane {

/// A text that steps through long content a line at a time: 2.5 s after it is set, and after
/// every step, it moves up by `distance` while more of the text lies below; at the end it runs
/// OnComplete. The text's parent is the visible window over it.
class ScrollText {
public:
    static constexpr int kPauseMs = 2500;

    explicit ScrollText(ui::Text text);
    ~ScrollText();
    ScrollText(const ScrollText&) = delete;
    ScrollText& operator=(const ScrollText&) = delete;

    /// Shows `text` from its top and starts stepping.
    void SetText(const QString& text);
    /// Stops stepping (the text stays where it is).
    void Stop();

    ui::Text text;
    double distance = 42;
    double duration = 0.5;
    std::function<void()> OnComplete;

private:
    void Cycle();

    Disposable timer_;
    ui::Tween step_;
};

} // namespace brivane

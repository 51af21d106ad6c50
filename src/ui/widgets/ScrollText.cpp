/*
 * Alternates a pause timer with a move tween, each starting the other through Cycle until the text
 * runs out. SetText stops both first.
 */
#include "ui/widgets/ScrollText.h"

#include "core/Scheduler.h"
#include "ui/tween/Tweens.h"

namespace brivane {

ScrollText::ScrollText(ui::Text t) : text(std::move(t)) {}

ScrollText::~ScrollText() {
    Stop();
}

void ScrollText::SetText(const QString& value) {
    Stop();
    text.SetAnchoredPosition({0, 0});
    text.SetText(value);
    Cycle();
}

void ScrollText::Stop() {
    timer_.Dispose();
    step_.Kill();
}

void ScrollText::Cycle() {
    timer_ = Scheduler::Shared().After(kPauseMs, [this] {
        const QPointF at = text.AnchoredPosition();
        // At height 100 and distance 42 the text steps to 42 and 84, then completes, since only 16
        // remain.
        if (distance < text.Height() - at.y()) {
            step_ = ui::Tweens::Move(text, {at.x(), at.y() + distance}, duration).OnComplete([this] { Cycle(); });
            return;
        }
        if (OnComplete) {
            // The copy keeps the handler alive if it replaces OnComplete while running.
            auto done = OnComplete;
            done();
        }
    });
}

} // namespace brivane

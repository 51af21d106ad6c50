#pragma once

#include "betting/AccurateKeypad.h"
#include "core/DisposableGroup.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace brivane {

/// The precise-raise keypad: ten digit keys, delete and close over the panel's left part,
/// so the raise area's confirm and cancel stay in reach. The entry starts as the
/// placeholder "最小为…"; typing past the largest raise shows the largest raise, and every
/// amount up to it is reported (the panel decides what a too-small amount allows).
class AccurateRaise : public AccurateKeypad, public ui::ViewBase {
public:
    static inline const QColor TypedColor = QColor(255, 255, 255);
    static inline const QColor PlaceholderColor = QColor(255, 255, 255, 0xB2);

    /// Made under the panel's root item `panel`, hidden.
    explicit AccurateRaise(const ui::View& panel);

    void Show(const QList<int>& range, std::function<void(int)> onValueChange, std::function<void()> onClose) override;
    void Hide() override;

    void OnClick(int digit) override;
    void OnDelete() override;
    /// The close key.
    void OnClose();

    QString InputText() const { return text_; }
    bool Shown() const { return Root().ActiveSelf(); }

private:
    void SetInputText(const QString& text);
    int Max() const { return range_.size() > 1 ? range_[1] : 0; }

    ui::Text inputText_;
    std::vector<ui::Button> digits_;
    ui::Button delete_, close_;
    QString text_;
    QList<int> range_;
    std::function<void(int)> onValueChange_;
    std::function<void()> onClose_;
    DisposableGroup wiring_;
};

} // namespace brivane

#pragma once

#include "ui/toolkit/Text.h"
#include "ui/toolkit/View.h"

#include <QColor>
#include <vector>

namespace brivane {

/// The enabled and disabled colouring of an action-panel button: its background and icons
/// (items named "Bg" and "Icon") and its amount text take cyan A200 when enabled and grey
/// 500 when not; its label text darkens or fades.
class OPColor {
public:
    static inline const QColor Enabled = QColor(0x18, 0xFF, 0xFF);
    static inline const QColor Disabled = QColor(0x9E, 0x9E, 0x9E);
    static inline const QColor TextEnabled = QColor(0, 0, 0, 0xE6);
    static inline const QColor TextDisabled = QColor(0, 0, 0, 0x66);

    OPColor() = default;
    /// Colours `button`; `number` is its amount text (may be empty), `text` its label.
    OPColor(const ui::View& button, ui::Text number, ui::Text text);

    /// Recolours the button.
    void SetColorEnabled(bool enabled) const;

private:
    std::vector<ui::View> tinted_;
    ui::Text number_;
    ui::Text text_;
};

} // namespace brivane

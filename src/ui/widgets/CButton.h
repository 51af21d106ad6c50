#pragma once

#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"

#include <QColor>
#include <vector>

namespace brivane {

/// A button that dims its label texts and its background (or icon) when disabled: setting
/// `interactable` recolours them with NormalColor or DisableColor.
class CButton {
public:
    static inline const QColor kNormal = QColor(0x18, 0xFF, 0xFF);  // cyan A200
    static inline const QColor kDisable = QColor(0xBD, 0xBD, 0xBD); // grey 400

    CButton() = default;
    CButton(ui::Button button, ui::Image image, std::vector<ui::Text> texts);

    bool interactable() const { return button.Interactable(); }
    void setInteractable(bool enabled) const;

    ui::Button button;
    ui::Image image;
    std::vector<ui::Text> Texts;
    QColor NormalColor = kNormal;
    QColor DisableColor = kDisable;
};

/// The same for a button drawn with a vector icon (its `image` is the icon glyph).
class VButton : public CButton {
public:
    using CButton::CButton;
};

} // namespace brivane

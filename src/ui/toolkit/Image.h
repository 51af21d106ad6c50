#pragma once

#include "ui/toolkit/View.h"

#include <QColor>
#include <QUrl>

namespace brivane::ui {

/// A picture: a QML Image, or a plain shape standing in for one (Rectangle, Shape, the
/// painted turn ring `RingArc`, or a Text drawing a glyph). Sprites are set by name (see
/// Sprites); the colour tints the picture (the shape's or glyph's colour); the fill amount
/// (0..1) is read by items that draw a partial ring or bar through `property real fillAmount`.
class Image : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "Image"; }

    /// Shows the sprite of that name (kept in the item's "sprite" property for reading back).
    void SetSprite(const QString& name) const;
    QString Sprite() const;
    /// Shows the picture at `url` directly (a downloaded avatar, a fixed picture).
    void SetSource(const QUrl& url) const;
    QUrl Source() const;
    /// Shows a one-colour icon glyph (drawn in the colour set, black until one is set); `name`
    /// is kept as the sprite name for reading back.
    void SetGlyph(const QUrl& url, const QString& name = {}) const;
    bool IsGlyph() const;
    QColor Color() const;
    void SetColor(const QColor& color) const;
    double FillAmount() const;
    void SetFillAmount(double amount) const;
    /// Draws the picture or not (the item and its children).
    void SetEnabled(bool enabled) const { SetActive(enabled); }
};

} // namespace brivane::ui

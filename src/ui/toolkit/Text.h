#pragma once

#include "ui/toolkit/View.h"

#include <QColor>

namespace brivane::ui {

/// A text item (QML Text): plain text, or markup with colour, size and bold tags (RichText).
class Text : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "Text"; }

    /// Shows `text` exactly as typed.
    void SetText(const QString& text) const;
    /// Shows markup (see RichText); put player text through RichText::Escape first.
    void SetRichText(const QString& markup) const;
    /// What the reader sees, without markup.
    QString PlainText() const;
    QColor Color() const;
    void SetColor(const QColor& color) const;
    /// Font size in pixels.
    int FontSize() const;
    void SetFontSize(int pixels) const;
    /// The width to give a wrapping text: its own when it fits in `widest`; else lines of even
    /// length, so that it does not end on a line of one or two characters. A character's width
    /// of slack keeps the count of lines.
    double EvenLineWidth(double widest) const;
};

} // namespace brivane::ui

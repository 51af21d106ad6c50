/*
 * Reads and writes a text item through its QML properties, keeping text and format in step: the
 * setters choose the format, and PlainText uses it to decide whether markup must be stripped. On a
 * dangling handle the setters do nothing and the getters give empty values or 0.
 */
#include "ui/toolkit/Text.h"

#include "ui/toolkit/RichText.h"

#include <QFont>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace brivane::ui {

namespace {
// Values of QML's Text.TextFormat.
constexpr int kPlainText = 0;
constexpr int kRichText = 1;
} // namespace

bool Text::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickText");
}

void Text::SetText(const QString& text) const {
    if (!item_)
        return;
    // The format comes first, so that the new text is not parsed as markup left on by an earlier
    // SetRichText.
    item_->setProperty("textFormat", kPlainText);
    item_->setProperty("text", text);
}

void Text::SetRichText(const QString& markup) const {
    if (!item_)
        return;
    item_->setProperty("textFormat", kRichText);
    item_->setProperty("text", RichText::ToQt(markup));
}

QString Text::PlainText() const {
    if (!item_)
        return {};
    const QString text = item_->property("text").toString();
    return item_->property("textFormat").toInt() == kPlainText ? text : RichText::PlainFromQt(text);
}

QColor Text::Color() const {
    return item_ ? item_->property("color").value<QColor>() : QColor();
}

void Text::SetColor(const QColor& color) const {
    if (item_)
        item_->setProperty("color", color);
}

int Text::FontSize() const {
    return item_ ? item_->property("font").value<QFont>().pixelSize() : 0;
}

void Text::SetFontSize(int pixels) const {
    if (!item_)
        return;
    QFont font = item_->property("font").value<QFont>();
    font.setPixelSize(pixels);
    item_->setProperty("font", font);
}

double Text::EvenLineWidth(double widest) const {
    if (!item_)
        return 0;
    const double natural = item_->implicitWidth();
    if (natural <= widest || widest <= 0)
        return natural;
    // With a natural width of 500, a limit of 200 and a 20 pixel font: 3 lines, 500 / 3 rounded up
    // is 167, plus 20 gives 187, still under the limit.
    const double lines = std::ceil(natural / widest);
    return std::min(widest, std::ceil(natural / lines) + FontSize());
}

} // namespace brivane::ui

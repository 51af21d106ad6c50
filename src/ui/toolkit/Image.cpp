#include "ui/toolkit/Image.h"

#include "ui/toolkit/Sprites.h"
#include "ui/toolkit/TintedImages.h"

namespace brivane::ui {

namespace {
const char* const kSprite = "sprite";
const char* const kBaseSource = "_baseSource";
const char* const kTint = "_tint";
const char* const kGlyph = "_glyph";

bool IsPicture(const QQuickItem* item) {
    return item->inherits("QQuickImage");
}
bool HasColor(const QQuickItem* item) {
    return item->metaObject()->indexOfProperty("color") >= 0;
}

// The untinted picture: the one last set from code, else the one the template wrote (taken
// over once, before a tint replaces "source" with a tinted copy).
QUrl BaseSource(QQuickItem* item) {
    const QVariant base = item->property(kBaseSource);
    if (base.isValid())
        return base.toUrl();
    const QUrl fromTemplate = item->property("source").toUrl();
    item->setProperty(kBaseSource, fromTemplate);
    return fromTemplate;
}

// A picture item shows its base source through the tint when one is set; a glyph always
// goes through it (its art is drawn in one colour).
void ApplySource(QQuickItem* item) {
    const QUrl base = BaseSource(item);
    const bool glyph = item->property(kGlyph).toBool();
    QColor tint = item->property(kTint).value<QColor>();
    if (glyph && !tint.isValid())
        tint = Qt::black;
    item->setProperty("source", tint.isValid() && !base.isEmpty() ? TintedImages::Url(base, tint, glyph) : base);
}
} // namespace

bool Image::Accepts(const QQuickItem* item) {
    return item && (IsPicture(item) || item->inherits("QQuickRectangle") || item->inherits("QQuickShape") ||
                    item->inherits("brivane::ui::RingArc") || item->inherits("QQuickText"));
}

void Image::SetSprite(const QString& name) const {
    if (!item_)
        return;
    item_->setProperty(kSprite, name);
    if (IsPicture(item_))
        SetSource(Sprites::Url(name));
}

QString Image::Sprite() const {
    return item_ ? item_->property(kSprite).toString() : QString();
}

void Image::SetSource(const QUrl& url) const {
    if (!item_ || !IsPicture(item_))
        return;
    item_->setProperty(kGlyph, false);
    item_->setProperty(kBaseSource, url);
    ApplySource(item_);
}

void Image::SetGlyph(const QUrl& url, const QString& name) const {
    if (!item_)
        return;
    item_->setProperty(kSprite, name);
    if (!IsPicture(item_))
        return;
    item_->setProperty(kGlyph, true);
    item_->setProperty(kBaseSource, url);
    ApplySource(item_);
}

bool Image::IsGlyph() const {
    return item_ && item_->property(kGlyph).toBool();
}

QUrl Image::Source() const {
    if (!item_)
        return {};
    return IsPicture(item_) ? BaseSource(item_) : item_->property(kBaseSource).toUrl();
}

QColor Image::Color() const {
    if (!item_)
        return {};
    if (IsPicture(item_)) {
        const QColor tint = item_->property(kTint).value<QColor>();
        return tint.isValid() ? tint : QColor(IsGlyph() ? Qt::black : Qt::white);
    }
    return item_->property("color").value<QColor>();
}

void Image::SetColor(const QColor& color) const {
    if (!item_)
        return;
    if (IsPicture(item_)) {
        // White leaves a sprite as drawn (no tinted copy needed).
        item_->setProperty(kTint, color == QColor(Qt::white) && !IsGlyph() ? QColor() : color);
        ApplySource(item_);
    } else if (HasColor(item_)) {
        item_->setProperty("color", color);
    }
}

double Image::FillAmount() const {
    return item_ ? item_->property("fillAmount").toDouble() : 0;
}

void Image::SetFillAmount(double amount) const {
    SetProperty("fillAmount", std::clamp(amount, 0.0, 1.0));
}

} // namespace brivane::ui

#include "ui/toolkit/PixelExact.h"

#include "ui/toolkit/ItemSignal.h"

#include <QQuickWindow>

#include <cmath>

namespace brivane::ui {

namespace {
const char* const kWatcher = "_pixelExact";
constexpr double kTolerance = 1e-6;

bool Near(double a, double b) {
    return std::abs(a - b) < kTolerance;
}

bool IsPicture(const QQuickItem* item) {
    return item && item->inherits("QQuickImage");
}

// The loaded picture's own size is the image's implicit size (no "@2x" pictures are used); a
// fill mode that shows it at another size, or not yet loaded, is not one to one.
bool PaintedAtOwnSize(const QQuickItem* image) {
    constexpr int kReady = 1; // QQuickImageBase::Ready
    const double w = image->implicitWidth(), h = image->implicitHeight();
    return image->property("status").toInt() == kReady && w > 0 && h > 0 &&
           Near(image->property("paintedWidth").toDouble(), w) &&
           Near(image->property("paintedHeight").toDouble(), h) && !image->property("mirror").toBool();
}
} // namespace

void PixelExact::Watch(QQuickItem* image) {
    if (!IsPicture(image) || image->property(kWatcher).toBool())
        return;
    image->setProperty(kWatcher, true);
    new PixelExact(image); // a child of the image, gone with it
}

bool PixelExact::DrawnOneToOne(const QQuickItem* image) {
    if (!IsPicture(image) || !image->window() || !PaintedAtOwnSize(image))
        return false;
    const double ratio = image->window()->effectiveDevicePixelRatio();
    const QPointF origin = image->mapToScene({0, 0});
    const QPointF right = image->mapToScene({1, 0}) - origin;
    const QPointF down = image->mapToScene({0, 1}) - origin;
    return Near(right.x() * ratio, 1) && Near(right.y(), 0) && Near(down.x(), 0) && Near(down.y() * ratio, 1);
}

PixelExact::PixelExact(QQuickItem* image) : QObject(image), image_(image) {
    const auto check = [this] { Check(); };
    connect(image, &QQuickItem::widthChanged, this, check);
    connect(image, &QQuickItem::heightChanged, this, check);
    connect(image, &QQuickItem::implicitWidthChanged, this, check);
    connect(image, &QQuickItem::implicitHeightChanged, this, check);
    connect(image, &QQuickItem::windowChanged, this, check);
    const QPointer<PixelExact> self(this);
    for (const char* name : {"paintedGeometryChanged()", "mirrorChanged()"})
        ConnectForLifetime(image, name, [self] {
            if (self)
                self->Check();
        });
    FollowAncestors();
    Check();
}

void PixelExact::FollowAncestors() {
    for (const QMetaObject::Connection& c : ancestors_)
        disconnect(c);
    ancestors_.clear();
    const auto check = [this] { Check(); };
    const auto refollow = [this] {
        FollowAncestors();
        Check();
    };
    for (QQuickItem* item = image_; item; item = item->parentItem()) {
        ancestors_.push_back(connect(item, &QQuickItem::scaleChanged, this, check));
        ancestors_.push_back(connect(item, &QQuickItem::rotationChanged, this, check));
        ancestors_.push_back(connect(item, &QQuickItem::parentChanged, this, refollow));
    }
}

void PixelExact::Check() {
    if (!image_)
        return;
    if (window_ != image_->window()) {
        disconnect(screen_);
        window_ = image_->window();
        if (window_)
            screen_ = connect(window_, &QWindow::screenChanged, this, [this] { Check(); });
    }
    image_->setSmooth(!DrawnOneToOne(image_));
}

} // namespace brivane::ui

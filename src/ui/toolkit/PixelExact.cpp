#include "ui/toolkit/PixelExact.h"

#include "ui/toolkit/ItemSignal.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace brivane::ui {

namespace {
const char* const kWatcher = "_pixelExact";
// How far the drawn extent may be from the picture's pixels, across the whole picture: under
// half a pixel, every device pixel still takes the picture pixel it lies on, so the unsmoothed
// draw is the same copy (a card 172 units high at 0.825 is 141.97 pixels, loaded as 142).
constexpr double kExtentTolerance = 0.25;

bool SameExtent(double drawn, double pixels) {
    return std::abs(drawn - pixels) <= kExtentTolerance;
}

bool IsPicture(const QQuickItem* item) {
    return item && item->inherits("QQuickImage");
}

bool Upright(const QPointF& right, const QPointF& down) {
    constexpr double kTurn = 1e-9; // any turn at all goes through the transformed fill
    return right.x() > 0 && down.y() > 0 && std::abs(right.y()) < kTurn && std::abs(down.x()) < kTurn;
}
} // namespace

void PixelExact::Watch(QQuickItem* image) {
    if (!IsPicture(image) || image->property(kWatcher).toBool())
        return;
    image->setProperty(kWatcher, true);
    new PixelExact(image); // a child of the image, gone with it
}

QSize PixelExact::OneToOneSize(const QSizeF& drawn) {
    const QSize pixels(qRound(drawn.width()), qRound(drawn.height()));
    return pixels.isEmpty() || !SameExtent(drawn.width(), pixels.width()) ||
                   !SameExtent(drawn.height(), pixels.height())
               ? QSize()
               : pixels;
}

std::vector<PixelExact*>& PixelExact::Live() {
    // Never destroyed: a watched picture may outlive the statics at exit.
    static auto* live = new std::vector<PixelExact*>;
    return *live;
}

void PixelExact::RecheckUnder(const QQuickItem* item) {
    if (!item)
        return;
    for (PixelExact* watcher : Live())
        if (watcher->image_ && (watcher->image_ == item || item->isAncestorOf(watcher->image_)))
            watcher->Check();
}

QSizeF PixelExact::DeviceScale(const QQuickItem* item) {
    if (!item || !item->window())
        return {};
    const double ratio = item->window()->effectiveDevicePixelRatio();
    const QPointF origin = item->mapToScene({0, 0});
    const QPointF right = item->mapToScene({1, 0}) - origin;
    const QPointF down = item->mapToScene({0, 1}) - origin;
    return Upright(right, down) ? QSizeF(right.x() * ratio, down.y() * ratio) : QSizeF();
}

bool PixelExact::DrawnOneToOne(const QQuickItem* image) {
    constexpr int kReady = 1; // QQuickImageBase::Ready
    if (!IsPicture(image) || image->property("status").toInt() != kReady || image->property("mirror").toBool())
        return false;
    // The loaded picture's own size is the image's implicit size (no "@2x" pictures are used).
    const QSizeF scale = DeviceScale(image);
    const double w = image->implicitWidth(), h = image->implicitHeight();
    return scale.isValid() && w > 0 && h > 0 &&
           SameExtent(image->property("paintedWidth").toDouble() * scale.width(), w) &&
           SameExtent(image->property("paintedHeight").toDouble() * scale.height(), h);
}

PixelExact::PixelExact(QQuickItem* image) : QObject(image), image_(image) {
    Live().push_back(this);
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

PixelExact::~PixelExact() {
    std::erase(Live(), this);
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

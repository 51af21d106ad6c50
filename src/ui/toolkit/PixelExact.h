#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace brivane::ui {

/// Keeps a picture's smoothing off while it is drawn at exactly its pixel size (upright, one
/// device pixel per picture pixel), and on otherwise. Drawn one to one, smoothing changes no
/// pixel; but with it on, the software renderer's raster engine sends the picture through its
/// span filler, which hands every draw taller than about 96 device rows to the process-wide
/// thread pool and waits for it. Unsmoothed, the same draw is one blend on the UI thread. Only
/// the watched item changes: the host's thread pool and painting are left as they are.
/// The picture is checked again when its size, its picture, its own or an ancestor's scale or
/// rotation (an `AxisScale` too), its parents or its window's screen change.
class PixelExact : public QObject {
public:
    /// Watches `image` (a QML Image) for as long as it lives; a second call does nothing, and
    /// any other item is left alone.
    static void Watch(QQuickItem* image);
    /// Checks again every watched image under `item` (or `item` itself): for a change no
    /// signal tells, a scale given through the item's `transform` list (`AxisScale`).
    static void RecheckUnder(const QQuickItem* item);
    /// True when `image` is shown in a window, upright and unmirrored, at one device pixel per
    /// pixel of its loaded picture (an item scaled by 0.5 showing a picture at half its size is).
    static bool DrawnOneToOne(const QQuickItem* image);
    /// The picture size that a draw `drawn` device pixels large shows one to one; empty when
    /// no whole number of pixels is close enough.
    static QSize OneToOneSize(const QSizeF& drawn);
    /// Device pixels per unit of `item` across and down (the scales of its ancestors and itself
    /// times the screen's pixel ratio); empty when it is in no window, turned or mirrored.
    static QSizeF DeviceScale(const QQuickItem* item);

    ~PixelExact() override;

private:
    explicit PixelExact(QQuickItem* image);
    static std::vector<PixelExact*>& Live();
    void Check();
    void FollowAncestors();

    QPointer<QQuickItem> image_;
    QPointer<QQuickWindow> window_;
    std::vector<QMetaObject::Connection> ancestors_;
    QMetaObject::Connection screen_;
};

} // namespace brivane::ui

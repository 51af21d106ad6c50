#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QString>

namespace brivane::ui {

/// A handle to one item of a view template: visibility, the anchored position, size, scale,
/// rotation, group alpha, sibling order and re-parenting. A default or dangling handle does
/// nothing and reads neutral values, so a view whose template lost an item keeps running.
///
/// Geometry is in canvas units with y growing upwards. An item's anchored position is the
/// offset of its pivot from its anchor point in the parent: `anchor` is a point of the
/// parent and `pivot` a point of the item, both as fractions (0,0 = bottom left, 1,1 = top
/// right). Both default to the centre; a template may declare `property point anchor` and
/// `property point pivot` on an item, and C++ may set them. Scale and rotation turn about
/// the pivot.
class View {
public:
    View() = default;
    explicit View(QQuickItem* item) : item_(item) {}
    /// Any item will do (for name tables).
    static bool Accepts(const QQuickItem* item) { return item != nullptr; }
    static const char* KindName() { return "View"; }

    QQuickItem* Item() const { return item_.data(); }
    bool IsValid() const { return !item_.isNull(); }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const View& other) const { return item_.data() == other.item_.data(); }
    /// The item's objectName.
    QString Name() const;

    // Visibility.
    /// Shows or hides the item (and so its subtree).
    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    /// The item's own shown flag, whatever its ancestors are.
    bool ActiveSelf() const;
    /// Shown, and every ancestor shown.
    bool ActiveInHierarchy() const;

    // Geometry.
    QPointF Anchor() const;
    void SetAnchor(QPointF anchor) const;
    QPointF Pivot() const;
    void SetPivot(QPointF pivot) const;
    QPointF AnchoredPosition() const;
    void SetAnchoredPosition(QPointF pos) const;
    QSizeF Size() const;
    void SetSize(QSizeF size) const;
    double Width() const { return Size().width(); }
    double Height() const { return Size().height(); }
    /// Stretches the item over its parent, following the parent's size from now on.
    void FillParent() const;
    /// Horizontal and vertical scale.
    QPointF Scale() const;
    void SetScale(double uniform) const { SetScale(QPointF(uniform, uniform)); }
    void SetScale(QPointF scale) const;
    /// Degrees, counter-clockwise (y grows upwards).
    double Rotation() const;
    void SetRotation(double degrees) const;
    /// The group alpha: the opacity of the item and everything under it.
    double Alpha() const;
    void SetAlpha(double alpha) const;

    // Tree.
    View Parent() const;
    int ChildCount() const;
    /// Child `i` in drawing order (0 is drawn first); an invalid view outside the range.
    View Child(int i) const;
    /// The first descendant along a path of objectNames ("BBGo/Value"), searched breadth first.
    View Find(const QString& path) const;
    /// Position among the parent's children in drawing order.
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const { SetSiblingIndex(0); }
    void SetAsLastSibling() const;
    /// Moves the item under `parent` (invalid: no visual parent). With `keepScreenPosition`
    /// the pivot stays where it is on screen; otherwise the anchored position is kept.
    void SetParent(const View& parent, bool keepScreenPosition) const;
    /// The pivot in the coordinates of the window's content (scene coordinates).
    QPointF ScenePosition() const;
    /// The anchored position in this item's parent that puts the pivot on `scenePoint`.
    QPointF AnchoredPositionForScenePoint(QPointF scenePoint) const;

    /// The index the automation channel shows for this view among same-named siblings
    /// (a seat number, for instance) instead of its order.
    void SetAutomationIndex(int index) const;

    /// Hides the item, takes it off the screen and deletes it once control returns to the
    /// event loop (safe from inside the item's own signal handlers).
    void Destroy() const;

    /// Reads a property; an invalid QVariant for a dangling handle.
    QVariant Property(const char* name) const;
    /// Writes a property the item declares; logs when the item has no such property.
    bool SetProperty(const char* name, const QVariant& value) const;

protected:
    QPointer<QQuickItem> item_;
};

/// Anchor and pivot points used by the views (fractions of a rectangle, y up).
namespace Anchors {
inline constexpr QPointF BottomLeft{0, 0};
inline constexpr QPointF BottomCenter{0.5, 0};
inline constexpr QPointF BottomRight{1, 0};
inline constexpr QPointF Left{0, 0.5};
inline constexpr QPointF Center{0.5, 0.5};
inline constexpr QPointF Right{1, 0.5};
inline constexpr QPointF TopLeft{0, 1};
inline constexpr QPointF TopCenter{0.5, 1};
inline constexpr QPointF TopRight{1, 1};
} // namespace Anchors

} // namespace brivane::ui

/*
 * Places, scales, shows and re-parents Qt Quick items in coordinates that grow upwards, on top of
 * Qt's geometry with its origin at the top left. AnchoredPosition and SetAnchoredPosition undo
 * each other, and the methods that change anchor, pivot, size or parent rely on it: they read the
 * position first, make the change, then write a position back. Anchor, pivot and shown flag are
 * stored as properties on the item, so handles to the same item share them.
 */
#include "ui/toolkit/View.h"

#include "core/Log.h"
#include "ui/toolkit/AxisScale.h"

#include <QMetaProperty>
#include <QQueue>

#include <cmath>

namespace brivane::ui {

namespace {

// These are written straight to the item, where QObject::setProperty adds a dynamic property if
// the template declares none; View::SetProperty would refuse such a name.
const char* const kAnchor = "anchor";
const char* const kPivot = "pivot";
const char* const kShown = "_shown";
const char* const kAutomationIndex = "automationIndex";

QPointF PointProperty(const QQuickItem* item, const char* name, QPointF fallback) {
    const QVariant v = item->property(name);
    return v.canConvert<QPointF>() && v.isValid() ? v.toPointF() : fallback;
}

QSizeF ParentSize(const QQuickItem* item) {
    const QQuickItem* parent = item->parentItem();
    return parent ? QSizeF(parent->width(), parent->height()) : QSizeF();
}

// The nearest of Qt's nine transform origins, so item scale and rotation turn about the pivot.
QQuickItem::TransformOrigin OriginFor(QPointF pivot) {
    static const QQuickItem::TransformOrigin grid[3][3] = {
        {QQuickItem::BottomLeft, QQuickItem::Bottom, QQuickItem::BottomRight},
        {QQuickItem::Left, QQuickItem::Center, QQuickItem::Right},
        {QQuickItem::TopLeft, QQuickItem::Top, QQuickItem::TopRight}};
    // Row 0 is the bottom. Pivot (0.3, 1) gives column lround(0.6) = 1 and row 2, which is Top;
    // values outside 0 to 1 are clamped to the edge.
    const int col = std::clamp(int(std::lround(pivot.x() * 2)), 0, 2);
    const int row = std::clamp(int(std::lround(pivot.y() * 2)), 0, 2);
    return grid[row][col];
}

// The pivot in the item's own coordinates (y down, origin top left).
QPointF LocalPivot(const QQuickItem* item, QPointF pivot) {
    return {item->width() * pivot.x(), item->height() * (1 - pivot.y())};
}

// Keeps an item stretched over its parent while it stays under that parent.
class FillTracker final : public QObject {
public:
    // The item is the QObject parent, so the tracker dies with it. The name is how FillParent
    // finds and replaces an earlier tracker.
    FillTracker(QQuickItem* item, QQuickItem* parent) : QObject(item), item_(item), parent_(parent) {
        setObjectName(QStringLiteral("_fillTracker"));
        connect(parent, &QQuickItem::widthChanged, this, &FillTracker::Apply);
        connect(parent, &QQuickItem::heightChanged, this, &FillTracker::Apply);
        connect(item, &QQuickItem::parentChanged, this, [this](QQuickItem* p) {
            if (p != parent_)
                deleteLater();
        });
        Apply();
    }

private:
    void Apply() {
        if (!item_ || !parent_)
            return;
        item_->setPosition({0, 0});
        item_->setSize(parent_->size());
    }

    QPointer<QQuickItem> item_;
    QPointer<QQuickItem> parent_;
};

} // namespace

QString View::Name() const {
    return item_ ? item_->objectName() : QString();
}

void View::SetActive(bool active) const {
    if (!item_)
        return;
    // Stored first, so that a handler run by the visibility change already reads the new value
    // from ActiveSelf.
    item_->setProperty(kShown, active);
    item_->setVisible(active);
}

bool View::ActiveSelf() const {
    if (!item_)
        return false;
    const QVariant shown = item_->property(kShown);
    if (shown.isValid())
        return shown.toBool();
    // Never set from C++: the template's own flag, which Qt only reports combined with the
    // ancestors' flags.
    const QQuickItem* parent = item_->parentItem();
    // isVisible() is false for every item under a hidden parent, so there the item counts as
    // shown.
    return item_->isVisible() || (parent && !parent->isVisible());
}

bool View::ActiveInHierarchy() const {
    return item_ && item_->isVisible();
}

QPointF View::Anchor() const {
    return item_ ? PointProperty(item_, kAnchor, Anchors::Center) : Anchors::Center;
}

void View::SetAnchor(QPointF anchor) const {
    if (!item_)
        return;
    // Read before the anchor changes: the offset is kept and the item moves. With a parent 200
    // wide and an offset of 10, going from anchor x 0.5 to 0 takes the pivot from 110 to 10.
    const QPointF pos = AnchoredPosition();
    item_->setProperty(kAnchor, anchor);
    SetAnchoredPosition(pos);
}

QPointF View::Pivot() const {
    return item_ ? PointProperty(item_, kPivot, Anchors::Center) : Anchors::Center;
}

void View::SetPivot(QPointF pivot) const {
    if (!item_)
        return;
    const QPointF pos = AnchoredPosition();
    item_->setProperty(kPivot, pivot);
    item_->setTransformOrigin(OriginFor(pivot));
    if (auto* s = AxisScale::Of(item_, false))
        s->SetOrigin(LocalPivot(item_, pivot));
    SetAnchoredPosition(pos);
}

QPointF View::AnchoredPosition() const {
    if (!item_)
        return {};
    const QSizeF ps = ParentSize(item_);
    const QPointF a = Anchor();
    const QPointF p = Pivot();
    // With anchor and pivot at the centre, a 40 by 20 item at (80, 30) in a 200 by 100 parent
    // gives x = 80 + 20 - 100 = 0 and y = 50 - 30 - 10 = 10, that is 10 above the centre.
    return {item_->x() + item_->width() * p.x() - ps.width() * a.x(),
            ps.height() * (1 - a.y()) - item_->y() - item_->height() * (1 - p.y())};
}

void View::SetAnchoredPosition(QPointF pos) const {
    if (!item_)
        return;
    const QSizeF ps = ParentSize(item_);
    const QPointF a = Anchor();
    const QPointF p = Pivot();
    item_->setPosition({ps.width() * a.x() + pos.x() - item_->width() * p.x(),
                        ps.height() * (1 - a.y()) - pos.y() - item_->height() * (1 - p.y())});
}

QSizeF View::Size() const {
    return item_ ? item_->size() : QSizeF();
}

void View::SetSize(QSizeF size) const {
    if (!item_)
        return;
    // The pivot stays in place while the size changes: with a centre pivot, a width going from 40
    // to 60 moves x by -10.
    const QPointF pos = AnchoredPosition();
    item_->setSize(size);
    SetAnchoredPosition(pos);
    // The origin is given in item coordinates, so it has to follow the new size.
    if (auto* s = AxisScale::Of(item_, false))
        s->SetOrigin(LocalPivot(item_, Pivot()));
}

void View::FillParent() const {
    if (!item_ || !item_->parentItem())
        return;
    delete item_->findChild<QObject*>(QStringLiteral("_fillTracker"), Qt::FindDirectChildrenOnly);
    new FillTracker(item_, item_->parentItem());
}

QPointF View::Scale() const {
    if (!item_)
        return {1, 1};
    const auto* s = AxisScale::Of(item_, false);
    const QPointF f = s ? s->Factors() : QPointF(1, 1);
    return f * item_->scale();
}

void View::SetScale(QPointF scale) const {
    if (!item_)
        return;
    // Scale() multiplies the item's own scale by the factors, so a scale of 2 left from the
    // template would turn SetScale(1.5) into 3.
    item_->setScale(1);
    auto* s = AxisScale::Of(item_, true);
    s->SetOrigin(LocalPivot(item_, Pivot()));
    s->SetFactors(scale);
}

double View::Rotation() const {
    return item_ ? -item_->rotation() : 0;
}

void View::SetRotation(double degrees) const {
    if (!item_)
        return;
    // The pivot may come from the template without SetPivot having run, so the origin is set here
    // too. Qt turns clockwise for positive angles, hence the sign below.
    item_->setTransformOrigin(OriginFor(Pivot()));
    item_->setRotation(-degrees);
}

double View::Alpha() const {
    return item_ ? item_->opacity() : 0;
}

void View::SetAlpha(double alpha) const {
    if (item_)
        item_->setOpacity(alpha);
}

View View::Parent() const {
    return View(item_ ? item_->parentItem() : nullptr);
}

int View::ChildCount() const {
    return item_ ? int(item_->childItems().size()) : 0;
}

View View::Child(int i) const {
    if (!item_)
        return {};
    const auto children = item_->childItems();
    return i >= 0 && i < children.size() ? View(children[i]) : View();
}

// Each name is looked up among all descendants of the previous match, nearest level first, and
// that match is final: no other is tried if the rest of the path is not under it. An empty path
// gives the item itself.
View View::Find(const QString& path) const {
    QQuickItem* current = item_;
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!current)
            return {};
        QQuickItem* found = nullptr;
        QQueue<QQuickItem*> queue;
        for (QQuickItem* c : current->childItems())
            queue.enqueue(c);
        while (!queue.isEmpty() && !found) {
            QQuickItem* c = queue.dequeue();
            if (c->objectName() == name)
                found = c;
            for (QQuickItem* g : c->childItems())
                queue.enqueue(g);
        }
        current = found;
    }
    return View(current);
}

int View::SiblingIndex() const {
    if (!item_ || !item_->parentItem())
        return 0;
    return int(item_->parentItem()->childItems().indexOf(item_.data()));
}

void View::SetSiblingIndex(int index) const {
    if (!item_ || !item_->parentItem())
        return;
    const auto siblings = item_->parentItem()->childItems();
    const int current = int(siblings.indexOf(item_.data()));
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (index == current)
        return;
    // In A B C D, moving B to 3 puts it after D (A C D B); moving D to 1 puts it before B (A D B
    // C).
    if (index < current)
        item_->stackBefore(siblings[index]);
    else
        item_->stackAfter(siblings[index]);
}

void View::SetAsLastSibling() const {
    if (item_ && item_->parentItem())
        SetSiblingIndex(int(item_->parentItem()->childItems().size()) - 1);
}

void View::SetParent(const View& parent, bool keepScreenPosition) const {
    if (!item_)
        return;
    // Both are read under the old parent; AnchoredPositionForScenePoint runs after the move and so
    // measures against the new one. Only the visual parent changes, not the QObject owner.
    const QPointF scenePoint = ScenePosition();
    const QPointF anchored = AnchoredPosition();
    item_->setParentItem(parent.Item());
    SetAnchoredPosition(keepScreenPosition && parent ? AnchoredPositionForScenePoint(scenePoint) : anchored);
}

QPointF View::ScenePosition() const {
    return item_ ? item_->mapToScene(LocalPivot(item_, Pivot())) : QPointF();
}

QPointF View::AnchoredPositionForScenePoint(QPointF scenePoint) const {
    if (!item_)
        return {};
    const QQuickItem* parent = item_->parentItem();
    if (!parent)
        return scenePoint;
    const QPointF local = parent->mapFromScene(scenePoint);
    const QPointF a = Anchor();
    return {local.x() - parent->width() * a.x(), parent->height() * (1 - a.y()) - local.y()};
}

void View::SetAutomationIndex(int index) const {
    if (item_)
        item_->setProperty(kAutomationIndex, index);
}

void View::Destroy() const {
    if (!item_)
        return;
    item_->setProperty(kShown, false); // a destroyed view no longer counts as shown
    item_->setVisible(false);
    // From here on the old parent's Find, Child and ChildCount no longer meet the item, though
    // handles to it stay valid until it is deleted.
    item_->setParentItem(nullptr);
    item_->deleteLater();
}

QVariant View::Property(const char* name) const {
    return item_ ? item_->property(name) : QVariant();
}

bool View::SetProperty(const char* name, const QVariant& value) const {
    if (!item_)
        return false;
    // Without this check QObject::setProperty would quietly add a dynamic property for an unknown
    // or misspelt name.
    if (item_->metaObject()->indexOfProperty(name) < 0) {
        _::Log(QStringLiteral("Brivane: %1 has no property %2").arg(item_->objectName(), QLatin1String(name)));
        return false;
    }
    return item_->setProperty(name, value);
}

} // namespace brivane::ui

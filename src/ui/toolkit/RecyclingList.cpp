#include "ui/toolkit/RecyclingList.h"

#include <QQuickItem>

namespace brivane::ui {

bool RecyclingList::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickListView");
}

void RecyclingList::SetModel(RowModel* model) const {
    if (item_)
        item_->setProperty("model", QVariant::fromValue<QObject*>(model));
}

int RecyclingList::Count() const {
    return Property("count").toInt();
}

void RecyclingList::ScrollToTop() const {
    ScrollTo(0);
}

void RecyclingList::ScrollTo(int index) const {
    if (item_)
        QMetaObject::invokeMethod(item_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /*Beginning*/));
}

// The list places rows it has not made by an estimate, so the rows' own places are read, not
// summed from their heights; a row not made lies before or after the first row in sight.
RecyclingList::Sight RecyclingList::RowSight(int index) const {
    if (!item_)
        return Sight::In;
    const double top = Property("contentY").toDouble();
    const double bottom = top + item_->height();
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(item_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    if (row) {
        if (row->y() < top - 0.5)
            return Sight::Above;
        return row->y() + row->height() > bottom + 0.5 ? Sight::Below : Sight::In;
    }
    int first = -1;
    QMetaObject::invokeMethod(item_, "indexAt", Q_RETURN_ARG(int, first), Q_ARG(qreal, item_->width() / 2),
                              Q_ARG(qreal, top));
    return first >= 0 && index < first ? Sight::Above : Sight::Below;
}

} // namespace brivane::ui

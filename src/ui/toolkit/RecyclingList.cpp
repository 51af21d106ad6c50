#include "ui/toolkit/RecyclingList.h"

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

} // namespace brivane::ui

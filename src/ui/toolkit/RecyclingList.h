#pragma once

#include "ui/toolkit/RowModel.h"
#include "ui/toolkit/View.h"

namespace brivane::ui {

/// A recycling list (QML ListView) over a RowModel: rows are made only while visible and
/// reused while scrolling; the row template (the ListView's delegate, which may choose a
/// layout by a row's type) reads its values from the model.
class RecyclingList : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "RecyclingList"; }

    /// Shows the rows of `model` (not owned; it must outlive the list's use of it).
    void SetModel(RowModel* model) const;
    int Count() const;
    void ScrollToTop() const;
    void ScrollTo(int index) const;
    /// Where row `index` stands against the list's frame.
    enum class Sight { Above, In, Below };
    Sight RowSight(int index) const;
};

} // namespace brivane::ui

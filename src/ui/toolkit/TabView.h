#pragma once

#include "core/Disposable.h"
#include "ui/toolkit/View.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace brivane::ui {

/// A strip of tabs (QML TabBar) and the pages it switches: selecting tab i shows page i and
/// hides the others. The tabs are made from titles by C++ (toolkit/Tab.qml).
class TabView : public View {
public:
    using View::View;
    static bool Accepts(const QQuickItem* item);
    static const char* KindName() { return "TabView"; }

    /// Replaces the tabs with one per title, and the pages with `pages` (same order; may be
    /// empty for a strip without pages). The first tab is selected.
    void SetTabs(const QStringList& titles, const std::vector<View>& pages = {}) const;
    int Count() const;
    int CurrentIndex() const;
    /// Selects tab `index` (as a tap on it would) and shows its page.
    void Select(int index) const;
    /// Every change of the selected tab.
    [[nodiscard]] Disposable OnSelected(std::function<void(int)> handler) const;
};

} // namespace brivane::ui

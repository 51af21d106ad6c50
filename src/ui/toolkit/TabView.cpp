/*
 * Fills a QML TabBar with buttons made from a template and shows the page that belongs to the
 * selected tab. The page list is stored as a property on the bar item, not in the wrapper, so the
 * selection handler finds it without any wrapper being alive. Taps and Select both end in a change
 * of currentIndex, and that signal switches the pages.
 */
#include "ui/toolkit/TabView.h"

#include "ui/toolkit/ItemSignal.h"
#include "ui/toolkit/Templates.h"

namespace brivane::ui {

namespace {
const char* const kPages = "_tabPages";
const char* const kFollowing = "_tabPagesFollow";

// Goes through all pages, so an index without a page, such as -1, leaves none of them active.
void ShowPage(QQuickItem* bar, int index) {
    const auto pages = bar->property(kPages).value<QList<QPointer<QQuickItem>>>();
    for (qsizetype i = 0; i < pages.size(); ++i)
        View(pages[i].data()).SetActive(i == index);
}
} // namespace

bool TabView::Accepts(const QQuickItem* item) {
    return item && item->inherits("QQuickTabBar");
}

void TabView::SetTabs(const QStringList& titles, const std::vector<View>& pages) const {
    if (!item_)
        return;
    // Runs from the last tab down so that the remaining indexes stay valid. takeItem only detaches
    // a button, so it is destroyed separately.
    for (int i = Count() - 1; i >= 0; --i) {
        QQuickItem* old = nullptr;
        QMetaObject::invokeMethod(item_, "takeItem", Q_RETURN_ARG(QQuickItem*, old), Q_ARG(int, i));
        View(old).Destroy();
    }
    QList<QPointer<QQuickItem>> pageItems;
    for (const View& p : pages)
        pageItems << QPointer<QQuickItem>(p.Item());
    // Replaced before the new buttons go in, so an index change fired while they are added already
    // acts on the new pages.
    item_->setProperty(kPages, QVariant::fromValue(pageItems));
    for (const QString& title : titles) {
        QQuickItem* button =
            Templates::Shared().Create(Templates::UiUrl(QStringLiteral("toolkit/Tab.qml")), nullptr, item_);
        if (!button)
            continue;
        button->setProperty("text", title);
        QMetaObject::invokeMethod(item_, "addItem", Q_ARG(QQuickItem*, button));
    }
    // The flag on the item keeps later SetTabs calls from connecting a second time.
    if (!item_->property(kFollowing).toBool()) {
        // Tap or Select: the pages follow the selection for the bar's whole life.
        item_->setProperty(kFollowing, true);
        QPointer<QQuickItem> bar = item_;
        ConnectForLifetime(item_, "currentIndexChanged()", [bar] {
            if (bar)
                ShowPage(bar, bar->property("currentIndex").toInt());
        });
    }
    Select(0);
    // Needed besides Select: when the index is already 0, setting it fires no signal and the new
    // pages would keep their old visibility.
    ShowPage(item_, CurrentIndex());
}

int TabView::Count() const {
    return Property("count").toInt();
}

int TabView::CurrentIndex() const {
    return Property("currentIndex").toInt();
}

void TabView::Select(int index) const {
    if (item_)
        item_->setProperty("currentIndex", index);
}

Disposable TabView::OnSelected(std::function<void(int)> handler) const {
    QPointer<QQuickItem> bar = item_;
    return ConnectSignal(item_, "currentIndexChanged()", [bar, handler = std::move(handler)] {
        if (bar)
            handler(bar->property("currentIndex").toInt());
    });
}

} // namespace brivane::ui

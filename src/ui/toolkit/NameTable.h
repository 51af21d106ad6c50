#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace brivane::ui {

/// The one table of a view class: which named items its template must have, and of which
/// kind. Binding resolves every name once, right after the template instance is made, checks
/// each item's kind and fills the wrappers; it reports every missing, duplicated or
/// wrong-kind name at once.
///
///   NameTable("Card")                       // the root item's objectName
///       .Add("cardBg", cardBg)              // exactly one item named "cardBg"
///       .Add("BBGo/Value", bbValue)         // "Value" under the one "BBGo"
///       .AddList("Figures", Figures, 12);   // every item named "Figures", in tree order
class NameTable {
public:
    explicit NameTable(QString className) : className_(std::move(className)) {}

    const QString& ClassName() const { return className_; }

    /// One item at `path` of objectNames ("A/B": B under A), of the wrapper's kind.
    template <class W> NameTable& Add(const QString& path, W& slot) {
        entries_.push_back({path, W::KindName(), &W::Accepts,
                            [&slot](const std::vector<QQuickItem*>& items) { slot = W(items.front()); }, false, 1});
        return *this;
    }
    /// Every item named `path`'s last part (under the one item of the other parts), in tree
    /// order; `count` (when not negative) is the number the template must have.
    template <class W> NameTable& AddList(const QString& path, std::vector<W>& targets, int count = -1) {
        entries_.push_back({path, W::KindName(), &W::Accepts,
                            [&targets](const std::vector<QQuickItem*>& items) {
                                targets.clear();
                                for (QQuickItem* item : items)
                                    targets.emplace_back(item);
                            },
                            true, count});
        return *this;
    }

    /// Fills the wrappers from the instance under `root`; returns every problem found (empty:
    /// all bound). Wrappers of problem names are left empty.
    QStringList Bind(QQuickItem* root) const;
    /// The problems Bind would report, without filling anything.
    QStringList Check(QQuickItem* root) const;

    /// Logs `problems` of the view class `className` with its template at `url` loudly (one
    /// critical line), when any, and notes the binding with the template loader (`Templates`).
    static void Report(const QString& className, const QUrl& url, const QStringList& problems);
    /// The template `item` was made from (the one whose file declares it).
    static QUrl TemplateOf(const QQuickItem* item);

    /// Every item under `root` (root excluded) named `name`, in tree order.
    static std::vector<QQuickItem*> FindAll(QQuickItem* root, const QString& name);

private:
    struct Entry {
        QString path;
        const char* kind;
        bool (*accepts)(const QQuickItem*);
        std::function<void(const std::vector<QQuickItem*>&)> assign;
        bool list;
        int count;
    };
    QStringList Resolve(QQuickItem* root, bool assign) const;
    QString Resolve(QQuickItem* root, const Entry& e, std::vector<QQuickItem*>& out) const;

    QString className_;
    std::vector<Entry> entries_;
};

} // namespace brivane::ui

/*
 * Matches the named items of a template instance against a table of entries and describes each
 * mismatch as text. One Resolve follows a single entry's path and collects its items; the other
 * runs it over the whole table and, for Bind, hands the items to the entry's assign function,
 * while Check only looks. Report passes the outcome to the shared Templates, when there is one,
 * and logs any problems.
 */
#include "ui/toolkit/NameTable.h"

#include "ui/toolkit/Templates.h"

#include <QLoggingCategory>
#include <QQmlContext>

Q_LOGGING_CATEGORY(lcBrivaneViews, "brivane.views")

namespace brivane::ui {

namespace {
// Walks the visual children depth first, parents before their children. The subtree of a match is
// searched too, so nested items of the same name all count; the starting item itself does not.
void Collect(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            out.push_back(child);
        Collect(child, name, out);
    }
}
} // namespace

std::vector<QQuickItem*> NameTable::FindAll(QQuickItem* root, const QString& name) {
    std::vector<QQuickItem*> out;
    if (root)
        Collect(root, name, out);
    return out;
}

QString NameTable::Resolve(QQuickItem* root, const Entry& e, std::vector<QQuickItem*>& out) const {
    const QStringList parts = e.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QQuickItem* scope = root;
    // Every part but the last must match exactly one item, at any depth below the one before:
    // "A/B" needs a single A under the root, then looks for B anywhere inside it.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const auto found = FindAll(scope, parts[i]);
        if (found.size() != 1)
            return found.empty()
                       ? QStringLiteral("missing '%1' (of '%2')").arg(parts[i], e.path)
                       : QStringLiteral("'%1' (of '%2') appears %3 times").arg(parts[i], e.path).arg(found.size());
        scope = found.front();
    }
    out = FindAll(scope, parts.isEmpty() ? QString() : parts.last());
    // A count of 0 lets the last part of the path match nothing; the parts before it must still
    // exist.
    if (out.empty() && e.count != 0)
        return QStringLiteral("missing '%1' (%2)").arg(e.path, QLatin1String(e.kind));
    if (!e.list && out.size() > 1)
        return QStringLiteral("'%1' appears %2 times").arg(e.path).arg(out.size());
    // A negative count leaves a list's length open, though the check above still asks for at least
    // one item. With a count of 3, finding 2 is a problem.
    if (e.list && e.count >= 0 && int(out.size()) != e.count)
        return QStringLiteral("'%1' appears %2 times, expected %3").arg(e.path).arg(out.size()).arg(e.count);
    for (QQuickItem* item : out) {
        if (!e.accepts(item))
            return QStringLiteral("'%1' is a %2, expected %3")
                .arg(e.path, QLatin1String(item->metaObject()->className()), QLatin1String(e.kind));
    }
    return {};
}

QStringList NameTable::Resolve(QQuickItem* root, bool assign) const {
    QStringList problems;
    if (!root)
        return {QStringLiteral("%1: no template instance").arg(className_)};
    if (root->objectName() != className_)
        problems << QStringLiteral("%1: the root item is named '%2'").arg(className_, root->objectName());
    for (const Entry& e : entries_) {
        std::vector<QQuickItem*> items;
        const QString problem = Resolve(root, e, items);
        // A failed entry is noted and not assigned, and the rest are still tried. When nothing was
        // found and that is allowed, a list is assigned empty, while a single item's assign is not
        // called.
        if (!problem.isEmpty())
            problems << className_ + QStringLiteral(": ") + problem;
        else if (assign && !items.empty())
            e.assign(items);
        else if (assign && e.list)
            e.assign({});
    }
    return problems;
}

QStringList NameTable::Bind(QQuickItem* root) const {
    return Resolve(root, true);
}

QStringList NameTable::Check(QQuickItem* root) const {
    return Resolve(root, false);
}

void NameTable::Report(const QString& className, const QUrl& url, const QStringList& problems) {
    // Noted before the early return, so Templates also hears of bindings without problems.
    if (Templates::HasShared())
        Templates::Shared().NoteBinding(url, className, problems);
    if (problems.isEmpty())
        return;
    // A template out of step with its class is a build mistake the tests catch; in a running
    // app it must be seen in the log, not crash the table.
    qCCritical(lcBrivaneViews).noquote() << "Brivane: view" << className << "does not match its template"
                                         << url.toString() + QLatin1Char(':') << problems.join(QLatin1String("; "));
}

QUrl NameTable::TemplateOf(const QQuickItem* item) {
    // The base URL of an item's QML context is that of the document it was created from; without
    // an item or context the result is an empty URL.
    const QQmlContext* context = item ? qmlContext(item) : nullptr;
    return context ? context->baseUrl() : QUrl();
}

} // namespace brivane::ui

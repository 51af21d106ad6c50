#pragma once

#include "core/Shared.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace brivane::ui {

/// Loads view templates (QML files) by URL and makes instances of them. Each URL is compiled
/// once per engine and kept. One per program (`Templates::Shared()`), over the engine of the
/// window; tests install their own.
class Templates : public SharedInstance<Templates> {
public:
    /// Uses `engine` (not owned) and registers the picture providers on it: "tint" (tinted
    /// copies of any resource picture) and "brivane" (the artwork, see AssetImageProvider).
    explicit Templates(QQmlEngine& engine);
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    /// The URL of a template of this library: "card/Card.qml" → qrc:/brivane/ui/card/Card.qml.
    static QUrl UiUrl(const QString& relativePath);
    /// The URL of a template of another library's QML module "brivane.<module>":
    /// ModuleUrl("table", "Seat.qml") → qrc:/brivane/table/Seat.qml.
    static QUrl ModuleUrl(const QString& module, const QString& relativePath);

    /// A new instance of the template at `url`, under the visual parent `parent` (may be none)
    /// and owned by `owner` (as QObject parent; none: the caller deletes it). Returns nullptr
    /// and appends the reasons to `errors` when the template cannot be loaded, is not an
    /// item, or its creation reports errors.
    QQuickItem* Create(const QUrl& url, QQuickItem* parent, QObject* owner, QStringList* errors = nullptr);
    /// How often the template at `url` was compiled (once, unless it failed).
    int LoadCount(const QUrl& url) const { return loads_.value(url); }

    /// A view class bound an instance of the template at `url` with these problems (none:
    /// it matched); told by `NameTable::Report`.
    void NoteBinding(const QUrl& url, const QString& className, const QStringList& problems);
    /// Every template problem met so far, each naming its template: those that failed to
    /// load or make an instance, and those that did not match their class.
    const QStringList& Problems() const { return problems_; }
    /// Forgets the problems met so far (for a test that provokes one on purpose).
    void ClearProblems() { problems_.clear(); }
    /// The templates made at least once so far.
    QList<QUrl> Made() const { return made_.values(); }
    /// The view classes that bound an instance of the template at `url`.
    QStringList BoundBy(const QUrl& url) const { return boundBy_.value(url); }

    QQmlEngine& Engine() const { return engine_; }

private:
    QQmlComponent* Component(const QUrl& url, QStringList* errors);
    void Report(const QUrl& url, const QStringList& reasons, QStringList* errors);

    QQmlEngine& engine_;
    QHash<QUrl, std::shared_ptr<QQmlComponent>> components_;
    QHash<QUrl, int> loads_;
    QStringList problems_;
    QSet<QUrl> made_;
    QHash<QUrl, QStringList> boundBy_;
};

} // namespace brivane::ui

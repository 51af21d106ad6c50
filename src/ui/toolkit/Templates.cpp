/*
 * Compiles QML templates and makes items from them, keeping a record of what went wrong. Create
 * asks Component for the compiled template, which comes from the cache if it compiled before, then
 * builds the item in two steps. Failures go through Report into the problem list, where
 * NoteBinding also puts mismatches between a template and its class.
 */
#include "ui/toolkit/Templates.h"

#include "core/Log.h"
#include "ui/assets/AssetImageProvider.h"
#include "ui/toolkit/TintedImages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace brivane::ui {

namespace {
QStringList ErrorTexts(const QList<QQmlError>& list) {
    QStringList out;
    for (const QQmlError& e : list)
        out << e.toString();
    return out;
}

// Both values go into one arg call, so a percent sign in the URL, as in %20, is not taken for a
// placeholder by a second pass.
QString ProblemText(const QUrl& url, const QStringList& reasons) {
    return QStringLiteral("Brivane: template %1: %2").arg(url.toString(), reasons.join(QLatin1String("; ")));
}
} // namespace

void Templates::Report(const QUrl& url, const QStringList& reasons, QStringList* errors) {
    const QString text = ProblemText(url, reasons);
    _::Log(text);
    problems_ << text;
    if (errors)
        *errors << text;
}

void Templates::NoteBinding(const QUrl& url, const QString& className, const QStringList& problems) {
    QStringList& classes = boundBy_[url];
    if (!classes.contains(className))
        classes << className;
    if (!problems.isEmpty())
        problems_ << ProblemText(url, QStringList{className + QStringLiteral(" does not match it")} << problems);
}

Templates::Templates(QQmlEngine& engine) : engine_(engine) {
    TintedImages::Install(engine);
    if (!engine.imageProvider(QLatin1String(AssetImageProvider::kId)))
        engine.addImageProvider(QLatin1String(AssetImageProvider::kId), new AssetImageProvider);
}

Templates::~Templates() = default;

QUrl Templates::UiUrl(const QString& relativePath) {
    return ModuleUrl(QStringLiteral("ui"), relativePath);
}

QUrl Templates::ModuleUrl(const QString& module, const QString& relativePath) {
    return QUrl(QStringLiteral("qrc:/brivane/%1/%2").arg(module, relativePath));
}

// The cache keeps ownership of the returned component. A failed one is not cached, so the next
// call compiles it again and LoadCount goes up each time.
QQmlComponent* Templates::Component(const QUrl& url, QStringList* errors) {
    if (auto it = components_.find(url); it != components_.end())
        return it->get();
    auto component = std::make_shared<QQmlComponent>(&engine_, url, QQmlComponent::PreferSynchronous);
    ++loads_[url];
    if (component->isError() || !component->isReady()) {
        Report(url, ErrorTexts(component->errors()), errors);
        return nullptr;
    }
    components_.insert(url, component);
    return component.get();
}

QQuickItem* Templates::Create(const QUrl& url, QQuickItem* parent, QObject* owner, QStringList* errors) {
    QQmlComponent* component = Component(url, errors);
    if (!component)
        return nullptr;
    QObject* object = component->beginCreate(engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // beginCreate must be matched by completeCreate, even for an object that is about to be
        // deleted.
        if (object)
            component->completeCreate();
        delete object;
        Report(url, {QStringLiteral("the root is not an item")}, errors);
        return nullptr;
    }
    // Ownership and both parents are set before completeCreate, so that Component.onCompleted
    // handlers already see the parent and the QML engine does not collect the item.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(owner);
    item->setParentItem(parent);
    component->completeCreate();
    if (component->isError()) {
        Report(url, ErrorTexts(component->errors()), errors);
        delete item;
        return nullptr;
    }
    made_.insert(url);
    return item;
}

} // namespace brivane::ui

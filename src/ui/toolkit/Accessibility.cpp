/*
 * Writes and reads Qt Quick's Accessible attached properties from C++. Writes go through
 * QQmlProperty, which makes the attached object when it is needed; reads only look for one that is
 * already there, so asking for a name or role adds nothing to the item.
 */
#include "ui/toolkit/Accessibility.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

namespace brivane::ui {

namespace {

// The attached object Qt Quick makes for "Accessible.*": a child of the item.
QObject* Attached(const QQuickItem* item) {
    if (!item)
        return nullptr;
    // Matched by class name because the type is declared only in Qt's private headers.
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

void Write(const View& view, const char* property, const QVariant& value) {
    QQuickItem* item = view.Item();
    if (!item)
        return;
    // QQmlProperty resolves the type name "Accessible" through the imports of the context it is
    // given, so the item's own QML context is looked up first.
    QQmlContext* context = qmlContext(item);
    if (!context)
        context = QQmlEngine::contextForObject(item);
    QQmlProperty(item, QStringLiteral("Accessible.") + QLatin1String(property), context).write(value);
}

} // namespace

void Accessibility::Set(const View& view, QAccessible::Role role, const QString& name) {
    Write(view, "role", int(role));
    SetName(view, name);
}

void Accessibility::SetName(const View& view, const QString& name) {
    // An item without the attached object reads as an empty name, so setting an empty name on it
    // writes nothing.
    if (Name(view.Item()) != name)
        Write(view, "name", name);
}

void Accessibility::Announce(const View& view, const QString& text) {
    Write(view, "description", text);
    SetName(view, text);
    QQuickItem* item = view.Item();
    // The texts are already stored at this point; only the alert is skipped when accessibility is
    // not active.
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleEvent alert(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString Accessibility::Name(const QQuickItem* item) {
    const QObject* attached = Attached(item);
    return attached ? attached->property("name").toString() : QString();
}

QString Accessibility::FirstText(const QQuickItem* item) {
    // isVisible() is also false under a hidden ancestor, so hidden branches are left out whole.
    if (!item || !item->isVisible())
        return {};
    if (item->inherits("QQuickText")) {
        // A text of nothing but spaces becomes empty here, and the search goes on to the children.
        const QString text = item->property("text").toString().simplified();
        if (!text.isEmpty())
            return text;
    }
    for (const QQuickItem* child : item->childItems()) {
        const QString text = FirstText(child);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QAccessible::Role Accessibility::Role(const QQuickItem* item) {
    const QObject* attached = Attached(item);
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
}

} // namespace brivane::ui

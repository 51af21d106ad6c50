#pragma once

#include "ui/toolkit/View.h"

#include <QAccessible>
#include <QString>

class QQuickItem;

namespace brivane::ui {

/// What a screen reader says about a view: Qt Quick's `Accessible` attached properties
/// (role and name), written by the view classes that know what the view shows, and the
/// announcement of a moment the player must not miss.
class Accessibility {
public:
    static void Set(const View& view, QAccessible::Role role, const QString& name);
    static void SetName(const View& view, const QString& name);
    /// Says `text` at once: it becomes the view's name and description, and screen readers
    /// are told with an alert.
    static void Announce(const View& view, const QString& text);

    /// The name and role `item` carries for screen readers: empty and `NoRole` when it has
    /// no `Accessible` properties.
    static QString Name(const QQuickItem* item);
    static QAccessible::Role Role(const QQuickItem* item);
    /// The first text shown under `item`, depth first (a panel's heading), or empty.
    static QString FirstText(const QQuickItem* item);
};

} // namespace brivane::ui

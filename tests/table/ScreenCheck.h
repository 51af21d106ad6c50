#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace brivane::test {

/// One thing a player reads off the screen: a name, a stack, a bet, a card, a pot, a button.
struct ShownItem {
    QString path; ///< the objectNames from the scene's root down, for the failure message
    QString name;
    QRectF rect; ///< in scene units
    QQuickItem* item = nullptr;
};

/// Every information-carrying item shown under `root` (visible, not transparent, with text
/// when it is a text). A button counts as one item with its label; an avatar counts by the
/// round picture inside its square.
QList<ShownItem> ShownInformation(QQuickItem* root);

/// "a covers b" lines for every two shown items that overlap (the cards of one hand may
/// overlap each other), and "x crosses the edge" for every item not wholly inside `window`.
QStringList LayoutFaults(const QList<ShownItem>& shown, QSizeF window);

} // namespace brivane::test

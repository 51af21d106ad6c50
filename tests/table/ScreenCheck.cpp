#include "ScreenCheck.h"

#include <QQuickItem>
#include <QSet>

namespace brivane::test {
namespace {

// The objectNames of what a player needs to see; one list for every view of the table.
const QSet<QString>& InformationNames() {
    static const QSet<QString> names{
        // seats
        QStringLiteral("NameLabel"), QStringLiteral("ScoreLabel"), QStringLiteral("Avt"), QStringLiteral("CardDesc"),
        QStringLiteral("WinBanner"), QStringLiteral("ActText"), QStringLiteral("Cardfaces"), QStringLiteral("YouWin"),
        QStringLiteral("StateArea"),
        // bets, pots (a pot counts as its whole plate, chips and amount), the button
        QStringLiteral("Chip"), QStringLiteral("TextNumber"), QStringLiteral("TotalPot"), QStringLiteral("ChipsGrp"),
        QStringLiteral("PotText"), QStringLiteral("Dealer"),
        // cards
        QStringLiteral("Card"),
        // the action panel, the pre-actions and the page buttons
        QStringLiteral("FoldGo"), QStringLiteral("CheckGo"), QStringLiteral("CallGo"), QStringLiteral("RaiseGo"),
        QStringLiteral("AllinGo"), QStringLiteral("Shortcut"), QStringLiteral("AccurateBtn"),
        QStringLiteral("AccurateYes"), QStringLiteral("AccurateCacel"), QStringLiteral("BuyTurnTime"),
        QStringLiteral("SliderOK"), QStringLiteral("MaxText"), QStringLiteral("Allin"), QStringLiteral("RaiseNumber"),
        QStringLiteral("AutoOpera"), QStringLiteral("BackGameBtn"), QStringLiteral("ChatButton"),
        QStringLiteral("TalkButton"), QStringLiteral("ExpressionButton"), QStringLiteral("MenuButton"),
        QStringLiteral("SNGBtn"), QStringLiteral("SNGMsgButton"), QStringLiteral("OwnerButton"),
        QStringLiteral("HoldCardsButton"),
        // the notes under the board
        QStringLiteral("infoText"), QStringLiteral("startButton"), QStringLiteral("SeeLeftCard")};
    return names;
}

double Opacity(const QQuickItem* item) {
    double alpha = 1;
    for (; item; item = item->parentItem())
        alpha *= item->opacity();
    return alpha;
}

const QQuickItem* Child(const QQuickItem* item, const QString& name) {
    for (const QQuickItem* child : item->childItems())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

// A bet counts once it has landed: its amount shows then (a chip in flight has none). A pot
// counts while it rests with its amount (the copy flying to a winner has none).
bool Landed(const QQuickItem* item) {
    if (item->objectName() == QStringLiteral("ChipsGrp")) {
        const QQuickItem* amount = Child(item, QStringLiteral("PotText"));
        return amount && amount->isVisible() && !amount->property("text").toString().isEmpty();
    }
    if (item->objectName() != QStringLiteral("Chip") || !item->parentItem())
        return true;
    const QQuickItem* amount = Child(item->parentItem(), QStringLiteral("TextNumber"));
    return !amount || amount->isVisible();
}

bool Shows(const QQuickItem* item) {
    if (!item->isVisible() || Opacity(item) <= 0.01 || item->width() <= 0 || item->height() <= 0 || !Landed(item))
        return false;
    return !item->inherits("QQuickText") || !item->property("text").toString().isEmpty();
}

QString PathOf(const QQuickItem* item) {
    QStringList names;
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    return names.join(QLatin1Char('/'));
}

QRectF Footprint(const QQuickItem* item) {
    QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->objectName() == QStringLiteral("Avt")) // the picture is round: its square's corners are empty
        r = r.marginsRemoved(QMarginsF(r.width() * 0.15, r.height() * 0.15, r.width() * 0.15, r.height() * 0.15));
    return r;
}

void Collect(QQuickItem* item, QList<ShownItem>& out) {
    if (!item->isVisible())
        return;
    if (InformationNames().contains(item->objectName()) && Shows(item)) {
        out.append({PathOf(item), item->objectName(), Footprint(item), item});
        return; // a button with its label, a card with its face: one item
    }
    for (QQuickItem* child : item->childItems())
        Collect(child, out);
}

// A kept seat's countdown stands on its own avatar, as the turn's countdown does.
bool OwnState(const ShownItem& a, const ShownItem& b) {
    const QSet<QString> names{a.name, b.name};
    return names == QSet<QString>{QStringLiteral("Avt"), QStringLiteral("StateArea")} &&
           a.item->parentItem() == b.item->parentItem();
}

// The cards of one hand lie in one row and may overlap (four omaha cards do).
bool SameHand(const ShownItem& a, const ShownItem& b) {
    if (a.name != QStringLiteral("Card") || b.name != QStringLiteral("Card"))
        return false;
    const QQuickItem* pa = a.item->parentItem();
    const QQuickItem* pb = b.item->parentItem();
    return pa && pb && pa->parentItem() == pb->parentItem();
}

} // namespace

QList<ShownItem> ShownInformation(QQuickItem* root) {
    QList<ShownItem> out;
    if (root)
        Collect(root, out);
    return out;
}

QStringList LayoutFaults(const QList<ShownItem>& shown, QSizeF window) {
    QStringList faults;
    const QRectF screen(QPointF(0, 0), window);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const ShownItem& a = shown[i];
        if (!screen.contains(a.rect))
            faults << QStringLiteral("%1 crosses the edge").arg(a.path);
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const ShownItem& b = shown[j];
            if (a.rect.intersects(b.rect) && !SameHand(a, b) && !OwnState(a, b))
                faults << QStringLiteral("%1 and %2 overlap").arg(a.path, b.path);
        }
    }
    return faults;
}

} // namespace brivane::test

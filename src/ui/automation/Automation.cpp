/*
 * Answers JSON requests that read the window's item tree or act on it. Handle checks that the
 * window still exists, picks a handler by verb, and the handlers build their answers on Reply.
 * Paths are not stored: Tree and Find walk the live scene through Collect, so a path holds only
 * while the names, siblings and visibility behind it stay the same. Tap, Swipe and Key send input
 * events to the window and leave delivery to Qt, whereas Set writes properties and emits the
 * matching signals itself.
 */
#include "ui/automation/Automation.h"

#include "state/GameData.h"
#include "ui/automation/RoomStateJson.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/ItemSignal.h"
#include "ui/toolkit/RichText.h"
#include "ui/tween/TweenEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <unordered_map>

namespace brivane {

namespace {

// The verb is echoed back, and the error text is used only when ok is false. Handlers insert their
// own fields into the returned object.
QJsonObject Reply(const QString& verb, bool ok, const QString& error = {}) {
    QJsonObject reply{{"automation", verb}, {"ok", ok}};
    if (!ok)
        reply.insert("error", error);
    return reply;
}

// Hidden, or faded out to nothing on the way up.
bool Shown(const QQuickItem* item) {
    if (!item->isVisible())
        return false;
    // isVisible already takes hidden ancestors into account, but opacity() is the item's own
    // value, so the parents have to be checked one by one.
    for (const QQuickItem* p = item; p; p = p->parentItem())
        if (p->opacity() <= 0)
            return false;
    return true;
}

bool IsText(const QQuickItem* item) {
    // inherits goes by class name through the meta-object, so types derived from these in QML
    // count as well.
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

QString ShownText(const QQuickItem* item) {
    const QString text = item->property("text").toString();
    // Text.RichText is 1; anything else (plain, styled, auto) reads well enough as it is.
    if (item->inherits("QQuickText") && item->property("textFormat").toInt() == 1)
        return ui::RichText::PlainFromQt(text);
    return text;
}

// Something pressable: a button, a toggle, a tapped item.
bool IsButton(const QQuickItem* item) {
    // indexOfSignal needs the exact normalised signature, hence two lookups: Controls buttons have
    // clicked() without arguments, a MouseArea passes its mouse event.
    return item->metaObject()->indexOfSignal("clicked()") >= 0 ||
           item->metaObject()->indexOfSignal("clicked(QQuickMouseEvent*)") >= 0;
}

// The visible label of a button: its texts, in the order they are drawn.
void LabelTexts(const QQuickItem* item, QStringList& out) {
    // Depth first in childItems order, which z does not change. A hidden child is skipped with
    // everything under it.
    for (const QQuickItem* child : item->childItems()) {
        if (!Shown(child))
            continue;
        if (IsText(child)) {
            // simplified turns line breaks and runs of spaces into single spaces and empties a
            // text of blanks, which is then left out.
            const QString text = ShownText(child).simplified();
            if (!text.isEmpty())
                out << text;
        }
        // Texts are searched too, as a text item can have children of its own.
        LabelTexts(child, out);
    }
}

QString RoleName(QAccessible::Role role) {
    // A role without a word here is given as its number, so a driver can still tell it from the
    // others.
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("graphic");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alert");
    default:
        return QString::number(int(role));
    }
}

// Numbers every shown item in the order the scene graph draws them: children below zero
// before their parent, the rest after it, siblings by z and then in tree order.
void NumberPaintOrder(QQuickItem* item, std::unordered_map<const QQuickItem*, int>& order) {
    // Nothing under a hidden item is drawn, so the whole branch gets no number.
    if (!Shown(item))
        return;
    auto children = item->childItems();
    // The sort must be stable: siblings of equal z are drawn in tree order, and a plain sort could
    // swap them.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        NumberPaintOrder(*child, order);
    // The map's size before the insertion is the next free number. A parent with one child at z -1
    // and one at z 0 gives the first child 0, itself 1 and the second child 2.
    order.emplace(item, int(order.size()));
    for (; child != children.end(); ++child)
        NumberPaintOrder(*child, order);
}

// What of `rect` (the item's own, in the scene) the clipping items above it let through.
QRectF ClippedRect(const QQuickItem* item, QRectF rect) {
    // Starts at the parent, since an item's own clip cannot cut its own bounds. When nothing is
    // left, intersected returns an empty rectangle at 0,0, so an item scrolled fully out of view
    // has a width and height of 0.
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->clip())
            rect = rect.intersected(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())));
    return rect;
}

} // namespace

Automation::Automation(QQuickWindow& window) : window_(&window) {}

QJsonObject Automation::Handle(const QJsonObject& request) {
    const QString verb = request.value("automation").toString();
    // window_ is a QPointer and turns null when the window is destroyed. The handlers called below
    // use it without checking again.
    if (!window_)
        return Reply(verb, false, QStringLiteral("no window"));
    if (verb == QLatin1String("tree")) {
        QJsonObject reply = Reply(verb, true);
        reply.insert("items", Tree());
        return reply;
    }
    if (verb == QLatin1String("tap"))
        return Tap(request);
    if (verb == QLatin1String("key"))
        return Key(request);
    if (verb == QLatin1String("set"))
        return Set(request);
    if (verb == QLatin1String("swipe"))
        return Swipe(request);
    if (verb == QLatin1String("screenshot"))
        return Screenshot(request);
    if (verb == QLatin1String("census"))
        return Census();
    if (verb == QLatin1String("state")) {
        // Shared() is called only once HasShared() has confirmed there is a room state to read.
        if (!GameData::HasShared())
            return Reply(verb, false, QStringLiteral("no room state"));
        QJsonObject reply = Reply(verb, true);
        reply.insert("state", RoomStateJson::From(GameData::Shared()));
        return reply;
    }
    return Reply(verb, false, QStringLiteral("unknown verb"));
}

// Appends the named items below item, each one ahead of its own descendants, which is the tree
// order Tree reports. The item itself is not added.
void Automation::Collect(QQuickItem* item, const QString& parentPath, std::vector<Named>& out) const {
    // The named descendants that count as siblings here: named children, and the named items
    // under unnamed children (an unnamed item adds nothing to a path).
    std::vector<QQuickItem*> named;
    const auto children = item->childItems();
    std::vector<QQuickItem*> queue(children.begin(), children.end());
    // Goes by index because the insert below may move the queue's storage and would invalidate
    // iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        QQuickItem* c = queue[i];
        // A hidden item drops out with all its descendants, so it neither gets a path nor counts
        // towards the numbering of its siblings.
        if (!Shown(c))
            continue;
        if (!c->objectName().isEmpty()) {
            named.push_back(c);
            // The search stops at a named item; what lies under it belongs to its own path and is
            // collected by the recursive call below.
            continue;
        }
        const auto grand = c->childItems();
        // The children go right behind their unnamed parent, which keeps tree order. With u
        // unnamed and holding c and d, the queue a, u, b becomes a, u, c, d, b, and the named list
        // is a, c, d, b.
        queue.insert(queue.begin() + qsizetype(i) + 1, grand.begin(), grand.end());
    }
    // Names are counted in a pass of their own, because the first of several equal names needs its
    // "#0" before the second has been met.
    std::map<QString, int> count, order;
    for (QQuickItem* c : named)
        ++count[c->objectName()];
    for (QQuickItem* c : named) {
        const QString name = c->objectName();
        const QVariant index = c->property("automationIndex");
        // Advances for items with a registered index too. Two siblings "seat", the first
        // registered as 7 and the second without an index, become "seat#7" and "seat#1".
        const int position = order[name]++;
        QString segment = name;
        // A registered index is written even when the name is unique, so the path does not change
        // as siblings come and go.
        if (index.isValid())
            segment += QLatin1Char('#') + QString::number(index.toInt());
        else if (count[name] > 1)
            segment += QLatin1Char('#') + QString::number(position);
        const QString path = parentPath.isEmpty() ? segment : parentPath + QLatin1Char('/') + segment;
        out.push_back({c, path});
        Collect(c, path, out);
    }
}

// The content item serves only as the starting point and has no path. Once the window is gone the
// list is empty.
std::vector<Automation::Named> Automation::Collect() const {
    std::vector<Named> out;
    if (window_)
        Collect(window_->contentItem(), QString(), out);
    return out;
}

QJsonArray Automation::Tree() const {
    QJsonArray items;
    std::unordered_map<const QQuickItem*, int> paint;
    // Numbered once for the whole window, before the loop, as an item's number depends on
    // everything drawn ahead of it.
    NumberPaintOrder(window_->contentItem(), paint);
    for (const Named& n : Collect()) {
        // For a rotated or scaled item this is the upright box around it in the scene.
        const QRectF r = n.item->mapRectToScene(QRectF(0, 0, n.item->width(), n.item->height()));
        QJsonObject o{{"path", n.path}, {"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
        if (const auto at = paint.find(n.item); at != paint.end())
            o.insert("paint", at->second);
        if (const QRectF seen = ClippedRect(n.item, r); seen != r)
            o.insert("clipped",
                     QJsonObject{{"x", seen.x()}, {"y", seen.y()}, {"w", seen.width()}, {"h", seen.height()}});
        const QString name = ui::Accessibility::Name(n.item);
        // An item without a "checkable" property yields an invalid QVariant, which reads as false,
        // so "checked" appears on checkable items only.
        if (n.item->property("checkable").toBool())
            o.insert("checked", n.item->property("checked").toBool());
        // A layout check tells an icon drawn over a label from the label's own plate.
        if (n.item->inherits("QQuickImageBase"))
            o.insert("picture", true);
        if (IsText(n.item)) {
            o.insert("text", ShownText(n.item));
        } else if (IsButton(n.item)) {
            // A button reads as its label, as a screen reader says it.
            QStringList label;
            LabelTexts(n.item, label);
            // The accessible name wins over the texts found inside; those are joined with spaces
            // only when there is no name.
            const QString text = name.isEmpty() ? label.join(QLatin1Char(' ')) : name;
            if (!text.isEmpty())
                o.insert("text", text);
        }
        if (!name.isEmpty()) {
            o.insert("name", name);
            o.insert("role", RoleName(ui::Accessibility::Role(n.item)));
        }
        items.append(o);
    }
    return items;
}

// Walks the scene anew on each call and returns the first match. The pointer is not guarded, so
// use it at once and do not keep it across events that may delete the item.
QQuickItem* Automation::Find(const QString& path) const {
    for (const Named& n : Collect())
        if (n.path == path)
            return n.item;
    return nullptr;
}

// A key as the window gets it from the keyboard: {"key": "C"}, "Enter", "Esc", "Backspace".
QJsonObject Automation::Key(const QJsonObject& request) {
    const QString verb = QStringLiteral("key");
    const QString name = request.value("key").toString();
    const QKeySequence sequence = QKeySequence::fromString(name);
    // A sequence may hold several chords, such as "A, B"; exactly one is accepted.
    if (name.isEmpty() || sequence.count() != 1)
        return Reply(verb, false, QStringLiteral("not a key: ") + name);
    const Qt::Key key = sequence[0].key();
    // No Shift is sent, so a single letter types its small form: "C" gives the key C with the text
    // "c". Named keys such as "Enter" carry no text.
    const QString text = name.size() == 1 ? name.toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    // sendEvent delivers before it returns, so the events can live on the stack and the handlers
    // have run by the time the reply is made.
    QCoreApplication::sendEvent(window_, &press);
    QCoreApplication::sendEvent(window_, &release);
    return Reply(verb, true);
}

QJsonObject Automation::Tap(const QJsonObject& request) {
    const QString path = request.value("path").toString();
    QQuickItem* item = Find(path);
    if (!item)
        return Reply(QStringLiteral("tap"), false, QStringLiteral("no visible item at ") + path);
    // Both points are worked out before the press, so the release no longer touches item, which a
    // press handler might delete. The window chooses the receiver by position: an item lying over
    // this centre can take the tap instead.
    const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window_->mapToGlobal(scene.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &press);
    // By Qt's convention the held buttons of a release no longer include the one released, so this
    // says NoButton where the press says LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, scene, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &release);
    return Reply(QStringLiteral("tap"), true);
}

QJsonObject Automation::Swipe(const QJsonObject& request) {
    const QString path = request.value("path").toString();
    QQuickItem* item = Find(path);
    if (!item)
        return Reply(QStringLiteral("swipe"), false, QStringLiteral("no visible item at ") + path);
    // A finger down at the item's centre, dragged by (dx, dy) window pixels in a few steps.
    const QPointF from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // A missing dx or dy reads as 0, which makes a straight swipe, or a press in place when both
    // are missing.
    const QPointF by(request.value("dx").toDouble(), request.value("dy").toDouble());
    // A move is caused by no button while the left one stays held, so cause and held state are
    // passed separately.
    const auto send = [this](QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, scene, window_->mapToGlobal(scene.toPoint()), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window_, &event);
    };
    constexpr int kSteps = 5;
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Even steps after the press: dx 100 gives moves at 20, 40, 60, 80 and 100, so the last move
    // is already where the button is released.
    for (int i = 1; i <= kSteps; ++i)
        send(QEvent::MouseMove, from + by * (double(i) / kSteps), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    return Reply(QStringLiteral("swipe"), true);
}

// The value is written straight to the property, so each branch also emits the signal that Qt
// keeps for changes made by the user; without it, handlers of that signal would not run.
QJsonObject Automation::Set(const QJsonObject& request) {
    const QString verb = QStringLiteral("set");
    const QString path = request.value("path").toString();
    const QJsonValue value = request.value("value");
    QQuickItem* item = Find(path);
    if (!item)
        return Reply(verb, false, QStringLiteral("no visible item at ") + path);
    // Checked here because setProperty works on a disabled item as well, which a user could not
    // change.
    if (!item->isEnabled())
        return Reply(verb, false, QStringLiteral("the item is disabled"));
    if (item->inherits("QQuickSlider")) {
        if (!value.isDouble())
            return Reply(verb, false, QStringLiteral("a slider takes a number"));
        item->setProperty("value", value.toDouble());
        ui::EmitSignal(item, "moved()"); // what a drag reports besides the value
        return Reply(verb, true);
    }
    if (item->inherits("QQuickTextInput")) {
        // Other JSON values are turned into text, so the number 250 is entered as "250".
        item->setProperty("text", value.toVariant().toString());
        ui::EmitSignal(item, "textEdited()");
        return Reply(verb, true);
    }
    if (item->inherits("QQuickAbstractButton") && item->property("checkable").toBool()) {
        if (!value.isBool())
            return Reply(verb, false, QStringLiteral("a toggle takes true or false"));
        // A toggle already in the wanted state is left alone: no signal is sent, and the reply is
        // still ok.
        if (item->property("checked").toBool() != value.toBool()) {
            item->setProperty("checked", value.toBool());
            ui::EmitSignal(item, "toggled()");
        }
        return Reply(verb, true);
    }
    return Reply(verb, false, QStringLiteral("not a slider, text field or toggle: ") + path);
}

QJsonObject Automation::Screenshot(const QJsonObject& request) {
    const QString verb = QStringLiteral("screenshot");
    const QString file = request.value("path").toString();
    // Only a picture file in an existing folder: the request comes from outside the program.
    const QFileInfo info(file);
    // The suffix is compared without regard to case, so "a.PNG" passes.
    if (file.isEmpty() || info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return Reply(verb, false, QStringLiteral("the file must end in .png"));
    if (!info.absoluteDir().exists())
        return Reply(verb, false, QStringLiteral("no such folder: ") + info.absolutePath());
    // A link or a folder can also be named "x.png". An ordinary file that already exists passes
    // and is overwritten.
    if (info.isSymLink() || info.isDir())
        return Reply(verb, false, QStringLiteral("not a plain file: ") + file);
    const QImage image = window_->grabWindow();
    // A failed grab gives a null image and is reported like a failed write.
    if (image.isNull() || !image.save(file, "PNG"))
        return Reply(verb, false, QStringLiteral("cannot write ") + file);
    QJsonObject reply = Reply(verb, true);
    // The absolute path lets a driver with another working directory find the file.
    reply.insert("path", info.absoluteFilePath());
    return reply;
}

namespace {
// Counts the item itself and, unlike Tree, hidden and unnamed items too: an item with two
// childless children gives 3.
int ItemsUnder(const QQuickItem* item) {
    int count = 1;
    for (const QQuickItem* child : item->childItems())
        count += ItemsUnder(child);
    return count;
}

/// What the C allocator holds: a long run tells objects kept (in use grows) from memory freed
/// but not given back (free grows). Empty where the C library cannot say.
QJsonObject Heap() {
    QJsonObject heap;
    // Under AddressSanitizer the C library's allocator is not the one in use, and its figures read 0.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const struct mallinfo2 info = mallinfo2();
    // glibc counts large blocks mapped on their own in hblkhd, apart from uordblks, so the sum is
    // what is in use. JSON numbers are doubles, exact for whole numbers up to 2^53.
    heap.insert("inUse", double(info.uordblks + info.hblkhd));
    heap.insert("free", double(info.fordblks));
#endif
    return heap;
}
} // namespace

QJsonObject Automation::Census() const {
    QJsonObject reply = Reply(QStringLiteral("census"), true);
    reply.insert("items", ItemsUnder(window_->contentItem()));
    // HasShared is asked first, so without a tween engine the count is 0; the pools likewise stay
    // an empty object.
    reply.insert("tweens", ui::TweenEngine::HasShared() ? ui::TweenEngine::Shared().Count() : 0);
    QJsonObject pools;
    if (ui::ObjectsPool::HasShared()) {
        const ui::ObjectsPool& pool = ui::ObjectsPool::Shared();
        for (const QString& name : ui::ObjectsPool::RegisteredNames())
            pools.insert(name, QJsonObject{{"made", pool.InstanceCount(name)}, {"taken", pool.SpawnedCount(name)}});
    }
    reply.insert("pools", pools);
    reply.insert("heap", Heap());
    return reply;
}

} // namespace brivane

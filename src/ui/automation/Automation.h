#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace brivane {

/// The automation channel of the desktop host: a test driver reads the screen and acts on it
/// as a user would. Requests are JSON objects, one verb each:
///
///   {"automation":"tree"}                       → "items": every visible named item
///       as {"path","text","x","y","w","h","paint"} in window coordinates ("text" only on
///       texts; "picture": true on images; "paint": the order the window draws it in, a
///       later one over an earlier one; "clipped": {"x","y","w","h"}, what a clipping
///       item above it lets show, where that is less than the whole)
///   {"automation":"tap","path":P}               taps the item's centre (a real press and
///                                               release, reaching the same handler a finger does)
///   {"automation":"swipe","path":P,"dx":X,"dy":Y}  a finger down at the item's centre, moved
///                                               by (X, Y) window pixels and lifted
///   {"automation":"set","path":P,"value":V}     a slider's value or a text field's text (or a
///                                               toggle's state), as the user would set it
///   {"automation":"screenshot","path":FILE}     writes a PNG of the window (FILE ends in ".png")
///   {"automation":"state"}                      → "state": the room state (RoomStateJson)
///   {"automation":"census"}                     → "items" (every item under the window, shown
///       or not), "tweens" (running), "pools": {template: {"made","taken"}}, "heap": {"inUse","free"}
///       (bytes the C allocator has handed out and holds freed, where it can tell): what a
///       long run watches for leaks
///
/// Every reply is {"automation":"<verb>","ok":true|false,...}, with "error" when not ok.
///
/// A path joins the objectNames of an item's named ancestors and its own with "/". Named
/// siblings (items under the same named ancestor) sharing a name get "#N": N is the index the
/// view registered on its item (View::SetAutomationIndex, a seat number for instance), else
/// the item's order among them.
class Automation {
public:
    /// Reads and drives the items of `window`.
    explicit Automation(QQuickWindow& window);

    QJsonObject Handle(const QJsonObject& request);

    /// Every visible named item under the window's content, in tree order.
    QJsonArray Tree() const;
    /// The visible item at `path`, or nullptr.
    QQuickItem* Find(const QString& path) const;

private:
    struct Named {
        QQuickItem* item;
        QString path;
    };
    std::vector<Named> Collect() const;
    void Collect(QQuickItem* item, const QString& parentPath, std::vector<Named>& out) const;

    QJsonObject Tap(const QJsonObject& request);
    QJsonObject Key(const QJsonObject& request);
    QJsonObject Set(const QJsonObject& request);
    QJsonObject Swipe(const QJsonObject& request);
    QJsonObject Screenshot(const QJsonObject& request);
    QJsonObject Census() const;

    QPointer<QQuickWindow> window_;
};

} // namespace brivane

import QtQuick

// The table's swipe catcher: where a finger went down and where it came up, in the item's
// own coordinates; `swiped` follows every release.
MouseArea {
    objectName: "SwipeArea"
    property point startPoint
    property point endPoint
    signal swiped

    onPressed: mouse => startPoint = Qt.point(mouse.x, mouse.y)
    onReleased: mouse => {
        endPoint = Qt.point(mouse.x, mouse.y);
        swiped();
    }
}

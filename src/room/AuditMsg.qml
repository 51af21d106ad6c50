import QtQuick
import QtQuick.Controls

// The floating notice that audit requests wait for the owner, at the top of the table under
// the header; a press opens the host app's audit page.
Button {
    objectName: "AuditMsg"
    width: 240
    height: 72
    property point anchor: Qt.point(0.5, 1)
    // Its pivot above it puts it a little more than a height under the top edge, below the
    // status bar.
    property point pivot: Qt.point(0.5, 2.4)
    background: Rectangle { color: "#FF6D00"; radius: 36 }
    contentItem: Text {
        objectName: "Text"
        color: "white"
        font.pixelSize: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import QtQuick.Controls

// The rules help: the table's rule pages in a sheet from the bottom edge, with a close button
// above them. Its C++ class puts the pages into "Content".
Rectangle {
    objectName: "RuleHelp"
    width: 750
    height: 1100
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    Text {
        x: 40
        y: 30
        text: "规则说明"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Button {
        objectName: "CloseButton"
        x: parent.width - 110
        y: 10
        width: 90
        height: 90
        flat: true
        background: Item {}
        contentItem: Text {
            text: "✕"
            color: "#B0BEC5"
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Item {
        objectName: "Content"
        y: 100
        width: 750
        height: 1000
    }
}

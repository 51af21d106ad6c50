import QtQuick
import QtQuick.Controls

// The rule pages: a tab strip over the pages; the pages' content is made on first showing.
Rectangle {
    objectName: "ExplainEvent"
    width: 750
    height: 1000
    color: "#263238"

    TabBar {
        objectName: "tabView"
        // C++ puts the strip at anchored position (0, 0): the panel's top centre.
        property point anchor: Qt.point(0.5, 1)
        property point pivot: Qt.point(0.5, 1)
        width: parent.width
        height: 80
        spacing: 0 // side by side, none drawn over its neighbour
        background: Rectangle { color: "#263238" }
    }
    Text {
        objectName: "NormalText"
        x: 55
        y: 100
        font.pixelSize: 26
        color: "#B0BEC5"
        text: "短牌中同花大于葫芦"
    }
    Item {
        objectName: "Page"
        property string title: "奥马哈"
        x: 55
        y: 150
        width: 640
        height: 840
    }
    Item {
        objectName: "Page"
        property string title: "牌型"
        x: 55
        y: 150
        width: 640
        height: 840
    }
}

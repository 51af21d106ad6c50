import QtQuick
import QtQuick.Controls

// The hand list: ten hands a page under a title, and the paging bar at the bottom.
Rectangle {
    id: page
    objectName: "HoldCardPage"
    width: 750
    height: 1200
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 1)
    property point pivot: Qt.point(0.5, 1)

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
    }
    Text {
        x: 24
        y: 24
        text: "牌谱"
        color: "white"
        font.pixelSize: 32
        font.bold: true
    }
    AbstractButton {
        id: close
        objectName: "Close"
        x: 666
        y: 20
        width: 60
        height: 52
        Text {
            anchors.centerIn: parent
            text: "✕"
            color: close.pressed ? "#B0BEC5" : "white"
            font.pixelSize: 32
        }
    }
    Column {
        objectName: "Rect"
        x: 20
        y: 96
        width: 710
    }
    PageBar {
        sliderName: "PageSlider"
        x: 20
        y: page.height - height - 24
    }
}

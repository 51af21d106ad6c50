import QtQuick

// The modal layer: a full-screen dimming cover that catches every tap behind a popup.
Rectangle {
    objectName: "Modal"

    MouseArea {
        objectName: "Button"
        anchors.fill: parent
    }
}

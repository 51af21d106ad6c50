import QtQuick

// The turn ring over an avatar: the drawn part of the ring is the time left; the number
// in the middle counts the seconds. The ring itself is painted into "ringArea" from code.
Item {
    objectName: "CircleMask"
    anchors.centerIn: parent
    width: 132
    height: 132

    Item {
        objectName: "ringArea"
        anchors.fill: parent
        property real radius: 60
        property real lineWidth: 8
    }
    Text {
        objectName: "Number"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 48
        font.bold: true
    }
}

import QtQuick

// The notice that a player looked at the remaining public cards.
Rectangle {
    objectName: "SeeCardTips"
    width: 520
    height: 52
    radius: 26
    color: "#99000000"

    Text {
        objectName: "Text"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 24
    }
}

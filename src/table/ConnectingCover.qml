import QtQuick

// Dims everything of the table while the link to the server is down and takes every tap.
Rectangle {
    objectName: "ConnectingCover"
    // Above every sibling on its layer, also those made or raised after it was shown
    // (the turn panel, the seats' cards).
    z: 100
    color: "#B3000000"

    MouseArea {
        anchors.fill: parent
    }
    Text {
        anchors.centerIn: parent
        text: "正在连接…"
        color: "white"
        font.pixelSize: 30
    }
}

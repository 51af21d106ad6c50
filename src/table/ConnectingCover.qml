import QtQuick

// Dims everything of the table while the link to the server is down and takes every tap.
Rectangle {
    objectName: "ConnectingCover"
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

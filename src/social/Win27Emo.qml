import QtQuick

// The seven-two bonus celebration; its class places it and plays its pop and fade.
Item {
    objectName: "Win27Emo"
    width: 300
    height: 300

    Image {
        width: 300
        height: 240
        source: "qrc:/brivane/assets/social/win27.png"
        sourceSize.width: 300
        sourceSize.height: 240
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 238
        width: label.implicitWidth + 48
        height: 56
        radius: 28
        color: "#C62828"
        border.color: "#FFD54F"
        border.width: 3

        Text {
            id: label
            anchors.centerIn: parent
            text: "2-7奖励"
            color: "#FFF8E1"
            font.pixelSize: 32
            font.bold: true
        }
    }
}

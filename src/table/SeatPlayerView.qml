import QtQuick

// A seated player until the own and opponent seat views exist: the avatar with the turn
// ring, the name above it and the chip count below it; the action badge is made beside it.
Item {
    objectName: "SeatPlayerView"
    width: 150
    height: 190

    Text {
        objectName: "NameLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 24
    }
    Item {
        objectName: "Avt"
        anchors.centerIn: parent
        width: 124
        height: 124

        Image {
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/avatar_default.svg"
        }
        Image {
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/frame.svg"
        }
    }
    Image {
        objectName: "ScoreArea"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 140
        height: 34
        source: "qrc:/brivane/assets/seat/name_plate.svg"

        Text {
            objectName: "ScoreLabel"
            anchors.centerIn: parent
            color: "#FFD54F"
            font.pixelSize: 24
            font.bold: true
        }
    }
}

import QtQuick

// The clock and battery of the table's top bar.
Item {
    objectName: "StatusBar"
    width: 220
    height: 40

    Text {
        objectName: "timeText"
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 26
        color: "#ffffff"
    }
    Rectangle {
        id: battery
        x: 110
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 24
        radius: 4
        color: "transparent"
        border.color: "#ffffff"
        border.width: 2

        Rectangle {
            objectName: "rect"
            x: 4
            y: 4
            width: 40
            height: 16
            radius: 2
            color: "#69F0AE"
        }
    }
    Text {
        objectName: "power"
        anchors.left: battery.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 22
        color: "#ffffff"
    }
}

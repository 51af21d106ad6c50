import QtQuick
import QtQuick.Templates as T

// One seat of the table. Empty, it shows the sit-down button: a dashed circle with a "+"
// above a small label; a player's view is placed under it when somebody sits.
Item {
    objectName: "Seat"
    width: 150
    height: 150

    T.AbstractButton {
        objectName: "Container"
        anchors.centerIn: parent
        width: 112
        height: 112
        background: Image { source: "qrc:/brivane/assets/seat/empty_ring.png" }
        contentItem: Item {
            Rectangle {
                x: 41
                y: 35
                width: 30
                height: 5
                radius: 2.5
                color: "#D9FFFFFF"
            }
            Rectangle {
                x: 53.5
                y: 22.5
                width: 5
                height: 30
                radius: 2.5
                color: "#D9FFFFFF"
            }
            Text {
                objectName: "ButtonText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 62
                color: "#D9FFFFFF"
                font.pixelSize: 22
            }
        }
    }
}

import QtQuick
import QtQuick.Controls

// One seat of the table. Empty, it shows the sit-down button; a player's view is placed
// under it when somebody sits.
Item {
    objectName: "Seat"
    width: 150
    height: 150

    AbstractButton {
        objectName: "Container"
        anchors.centerIn: parent
        width: 124
        height: 124
        background: Image { source: "qrc:/brivane/assets/seat/empty.svg" }
        contentItem: Text {
            objectName: "ButtonText"
            color: "white"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}

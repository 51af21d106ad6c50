import QtQuick

// The action badge beside an avatar: a coloured tab naming the player's last action.
Item {
    objectName: "PlayerActGo"
    width: 100
    height: 44

    Image {
        objectName: "Tab"
        anchors.fill: parent
        source: "qrc:/brivane/assets/seat/action_tab.svg"
    }
    Text {
        objectName: "ActText"
        anchors.centerIn: parent
        color: "#212121"
        font.pixelSize: 26
        font.bold: true
    }
}

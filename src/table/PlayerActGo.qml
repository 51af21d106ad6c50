import QtQuick

// The action badge beside an avatar: a coloured tab naming the player's last action.
Item {
    objectName: "PlayerActGo"
    width: 92
    height: 32

    // Its picture is set by C++, which tints it with the action's colour.
    Image {
        objectName: "Tab"
        anchors.fill: parent
    }
    Text {
        objectName: "ActText"
        anchors.centerIn: parent
        color: "#212121"
        font.pixelSize: 20
        font.bold: true
    }
}

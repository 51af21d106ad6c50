import QtQuick

// A player's picture in a round frame; tapping it opens the player's profile.
Item {
    objectName: "Avatar"
    width: 124
    height: 124

    Image {
        objectName: "Picture"
        anchors.fill: parent
        source: "qrc:/brivane/assets/seat/avatar_default.png"
        sourceSize.width: 124
        sourceSize.height: 124
        cache: false
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        anchors.fill: parent
        source: "qrc:/brivane/assets/seat/frame.png"
        sourceSize.width: 124
        sourceSize.height: 124
    }
    MouseArea {
        objectName: "ClickObject"
        anchors.fill: parent
    }
}

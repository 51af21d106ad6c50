import QtQuick
import QtQuick.Controls

// One player of the owner's list: picture, name, where they are and the entry, seat and talk
// limits as three icons (white when on). The whole row is the button to the player's options.
Rectangle {
    objectName: "GamerListObj"
    width: 630
    height: 120
    color: "#37474F"
    radius: 12

    // A limit's glyph in a ring of its own colour.
    component LimitIcon: Text {
        id: icon
        width: 60
        height: 60
        color: "#8A8A8A"
        font.pixelSize: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Rectangle {
            anchors.fill: parent
            radius: 30
            color: "transparent"
            border.width: 3
            border.color: icon.color
        }
    }

    Button {
        objectName: "OptionButton"
        anchors.fill: parent
        flat: true
        background: Item {}
    }
    Item {
        objectName: "GamerAvatar"
        x: 14
        y: 11
        width: 124
        height: 124
        scale: 0.79
        transformOrigin: Item.TopLeft
    }
    Text {
        objectName: "Name"
        x: 130
        y: 18
        width: 250
        color: "white"
        font.pixelSize: 30
        elide: Text.ElideRight
    }
    Text {
        objectName: "State"
        x: 130
        y: 66
        width: 250
        text: "已离开"
        color: "#90A4AE"
        font.pixelSize: 24
    }
    Row {
        x: 384
        y: 30
        spacing: 20
        LimitIcon { objectName: "EnterLimitImg"; text: "入" }
        LimitIcon { objectName: "SeatLimitImg"; text: "座" }
        LimitIcon { objectName: "TalkLimitImg"; text: "言" }
    }
}

import QtQuick
import QtQuick.Controls

// One player to choose for the partner check: the picture and name, ringed while chosen.
Button {
    id: choice
    objectName: "PartnerChoice"
    width: 186
    height: 229
    checkable: true
    flat: true
    background: Rectangle {
        radius: 16
        color: "#37474F"
        border.width: choice.checked ? 5 : 0
        border.color: "#18FFFF"
    }
    Item {
        objectName: "Avatar"
        x: 31
        y: 24
        width: 124
        height: 124
    }
    Text {
        objectName: "Name"
        x: 10
        y: 166
        width: 166
        color: "white"
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}

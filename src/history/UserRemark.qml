import QtQuick
import QtQuick.Controls

// The remark editor: a one-line field for the user's private note about a player, its width
// count, and the buttons to save or to go back to the profile.
Rectangle {
    objectName: "UserRemark"
    width: 640
    height: 380
    color: "#23282D"
    radius: 24

    component ActionButton: AbstractButton {
        id: action
        property string label
        property color tone: "#2196F3"
        width: 240
        height: 72
        background: Rectangle {
            radius: 36
            color: action.pressed ? Qt.darker(action.tone, 1.3) : action.tone
        }
        contentItem: Text {
            text: action.label
            color: "white"
            font.pixelSize: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Taps on the editor stay on it.
    MouseArea {
        anchors.fill: parent
    }
    Text {
        x: 40
        y: 36
        text: "玩家备注"
        color: "white"
        font.pixelSize: 34
        font.bold: true
    }
    AbstractButton {
        id: close
        objectName: "Btn_Close"
        x: 566
        y: 24
        width: 60
        height: 60
        Text {
            anchors.centerIn: parent
            text: "✕"
            color: close.pressed ? "#B0BEC5" : "white"
            font.pixelSize: 32
        }
    }
    TextField {
        objectName: "Input"
        x: 40
        y: 116
        width: 560
        height: 80
        leftPadding: 20
        rightPadding: 20
        font.pixelSize: 30
        color: "white"
        placeholderText: "写下对这位玩家的备注"
        placeholderTextColor: "#78909C"
        background: Rectangle {
            radius: 12
            color: "#37474F"
            border.color: "#4FC3F7"
            border.width: 2
        }
    }
    Text {
        objectName: "InputCount"
        x: 40
        y: 206
        width: 560
        horizontalAlignment: Text.AlignRight
        color: "#90A4AE"
        font.pixelSize: 24
    }
    Row {
        x: 40
        y: 270
        spacing: 80
        ActionButton {
            objectName: "Btn_Return"
            label: "返回"
            tone: "#546E7A"
        }
        ActionButton {
            objectName: "Btn_Save"
            label: "保存"
        }
    }
}

import QtQuick
import QtQuick.Controls

// The owner's options for one player: three limit switches, stand up and send out, back and
// confirm. Its C++ class sets the switches, the name and which actions show.
Rectangle {
    objectName: "GamerOption"
    width: 640
    height: 760
    color: "#263238"
    radius: 16

    component LimitSwitch: Switch {
        id: row
        width: 560
        height: 80
        indicator: Rectangle {
            x: row.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 44
            radius: 22
            color: row.checked ? "#FF5252" : "#546E7A"
            Rectangle {
                x: row.checked ? parent.width - width - 4 : 4
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: "white"
            }
        }
        contentItem: Text {
            text: row.text
            color: "white"
            font.pixelSize: 30
            verticalAlignment: Text.AlignVCenter
        }
    }
    component Action: Button {
        id: action
        property color face: "#37474F"
        width: 270
        height: 96
        background: Rectangle { color: action.face; radius: 48 }
        contentItem: Text {
            text: action.text
            color: "white"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Text {
        x: 40
        y: 30
        text: "玩家设置"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Text {
        objectName: "Name"
        x: 40
        y: 96
        width: 560
        color: "#4FC3F7"
        font.pixelSize: 30
        elide: Text.ElideRight
    }
    Column {
        x: 40
        y: 160
        spacing: 8
        LimitSwitch { objectName: "EnterToggle"; text: "禁止进入牌局" }
        LimitSwitch { objectName: "SeatToggle"; text: "禁止入座" }
        LimitSwitch { objectName: "TalkToggle"; text: "禁止发言" }
    }
    Row {
        x: 40
        y: 448
        spacing: 20
        Action { objectName: "StandUpButton"; text: "强制站起" }
        Action { objectName: "KickOutButton"; text: "请出房间"; face: "#C62828" }
    }
    Row {
        x: 40
        y: 620
        spacing: 20
        Action { objectName: "BackButton"; text: "返回" }
        Action { objectName: "EnterButton"; text: "确定"; face: "#00BCD4" }
    }
}

import QtQuick
import QtQuick.Controls

// The room information card: one row per rule of the room, and for the owner the owner's
// buttons under them. Its C++ class fills the values and hides the rows a room does not have.
Rectangle {
    objectName: "RoomMessage"
    width: 640
    height: rows.height + (buttons.visible ? buttons.height + 40 : 0) + 150
    color: "#263238"
    radius: 16

    component InfoRow: Item {
        property alias title: caption.text
        property alias valueName: value.objectName
        width: 560
        height: 50
        Text {
            id: caption
            objectName: value.objectName + "Title"
            color: "#B0BEC5"
            font.pixelSize: 28
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: value
            x: 240
            width: 320
            color: "white"
            font.pixelSize: 28
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    component OwnerAction: Button {
        id: action
        property string label
        width: 130
        height: 120
        flat: true
        background: Rectangle { color: "#37474F"; radius: 12 }
        contentItem: Text {
            text: action.label
            color: "white"
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            bottomPadding: 14
        }
    }

    Text {
        x: 40
        y: 30
        text: "房间信息"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Button {
        objectName: "CloseButton"
        x: parent.width - 100
        y: 14
        width: 86
        height: 86
        flat: true
        background: Item {}
        contentItem: Text {
            text: "✕"
            color: "#B0BEC5"
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Column {
        id: rows
        x: 40
        y: 110
        InfoRow { title: "房主"; valueName: "OwnerName" }
        InfoRow { title: "开始时间"; valueName: "StartTime" }
        InfoRow { title: "牌局时长"; valueName: "GameTime" }
        InfoRow { title: "剩余时间"; valueName: "LeftTime" }
        InfoRow { title: "盲注"; valueName: "SbBb" }
        InfoRow { title: "前注"; valueName: "AnteMeg" }
        InfoRow { title: "最小带入"; valueName: "Small" }
        InfoRow { title: "最大带入"; valueName: "Large" }
        InfoRow { title: "思考时间"; valueName: "ThinkTime" }
        InfoRow { title: "保险"; valueName: "Insurance" }
        InfoRow { title: "强制盲注"; valueName: "Straddle" }
        InfoRow { title: "带入审核"; valueName: "NeedAudit" }
        InfoRow { title: "GPS限制"; valueName: "GPSMes" }
        InfoRow { title: "IP限制"; valueName: "IPMes" }
        InfoRow { title: "2-7奖励"; valueName: "Award27Mes" }
        InfoRow { title: "埋牌"; valueName: "BuryCardMes" }
        InfoRow { title: "奥马哈规则"; valueName: "OmahaLimitRule" }
    }

    Row {
        id: buttons
        objectName: "Buttons"
        x: 40
        y: rows.y + rows.height + 30
        spacing: 13
        OwnerAction {
            objectName: "PauseButton"
            label: "暂停/继续"
            // Two bars; a triangle pointing right (the right half of a turned square).
            Row {
                objectName: "PauseIcon"
                x: 49
                y: 20
                spacing: 10
                Rectangle { width: 11; height: 36; color: "white" }
                Rectangle { width: 11; height: 36; color: "white" }
            }
            Item {
                objectName: "ContinueIcon"
                x: 52
                y: 20
                width: 26
                height: 36
                clip: true
                Rectangle { x: -13; y: 5; width: 26; height: 26; rotation: 45; color: "white"; transformOrigin: Item.Center }
            }
        }
        OwnerAction { objectName: "StopButton"; label: "提前结束" }
        OwnerAction { objectName: "OwnerPageButton"; label: "房间设置" }
        OwnerAction { objectName: "GamerListButton"; label: "玩家列表" }
    }
}

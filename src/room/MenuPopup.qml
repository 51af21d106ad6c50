import QtQuick
import QtQuick.Controls

// The table menu, sliding in from the left edge: one row per entry. Its C++ class shows,
// hides and dims the rows; the texts of the rows are fixed here.
Rectangle {
    objectName: "MenuPopup"
    width: 440
    height: entries.height + 160
    color: "#263238"
    radius: 16
    property point anchor: Qt.point(0, 0.5)
    property point pivot: Qt.point(0, 0.5)

    component Entry: Button {
        id: entry
        property alias label: entry.text
        width: 440
        height: 96
        flat: true
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors.bottom: parent.bottom
                x: 40
                width: parent.width - 80
                height: 1
                color: "#37474F"
            }
        }
        contentItem: Text {
            text: entry.text
            leftPadding: 40
            color: "white"
            font.pixelSize: 34
            verticalAlignment: Text.AlignVCenter
        }
    }

    Text {
        x: 40
        y: 40
        text: "菜单"
        color: "#B0BEC5"
        font.pixelSize: 30
    }
    Button {
        objectName: "CloseButton"
        x: parent.width - 110
        y: 16
        width: 90
        height: 90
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
        id: entries
        y: 120
        Entry { objectName: "SuppCG"; label: "买入筹码" }
        Entry { objectName: "StandCG"; label: "站起围观" }
        Entry { objectName: "ReserveGo"; label: "留座离桌" }
        Entry { objectName: "HangGo"; label: "暂离牌桌" }
        Entry { objectName: "ExchangeGo"; label: "提前结算" }
        Entry {
            objectName: "RebuyAddonGo"
            Text {
                objectName: "RebuyOrAddonText"
                anchors.fill: parent
                leftPadding: 40
                color: "white"
                font.pixelSize: 34
                verticalAlignment: Text.AlignVCenter
            }
        }
        Entry { objectName: "ShareGo"; label: "分享牌局" }
        Entry { objectName: "OptionGo"; label: "设置" }
        Entry { objectName: "TipsGo"; label: "规则说明" }
        Entry { objectName: "ExitGo"; label: "离开牌桌" }
    }
}

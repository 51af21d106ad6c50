import QtQuick
import QtQuick.Controls

// The settings page. Its C++ class turns the switches and choices to the stored values,
// reacts to them and shows the shortcut editor; the texts beside them are fixed here.
Rectangle {
    objectName: "Option"
    width: 700
    height: 1120
    radius: 20
    color: "#263238"
    // Below the lowest section shown: the shortcut buttons, or the types under them.
    property real bottomMargin: 40

    component Label: Text {
        color: "white"
        font.pixelSize: 28
    }
    component SwitchRow: Switch {
        id: row
        width: 300
        height: 64
        indicator: Rectangle {
            x: row.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 44
            radius: 22
            color: row.checked ? "#00BFA5" : "#546E7A"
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
            font.pixelSize: 28
            verticalAlignment: Text.AlignVCenter
        }
    }
    component Choice: Button {
        id: choice
        objectName: "Choice"
        property color face: "white"
        checkable: true
        width: 190
        height: 110
        background: Rectangle {
            radius: 14
            color: choice.face
            border.width: choice.checked ? 6 : 0
            border.color: "#18FFFF"
        }
        contentItem: Text {
            text: choice.text
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 24
            font.bold: true
        }
    }

    Label {
        x: 40
        y: 26
        text: "设置"
        font.pixelSize: 36
        font.bold: true
    }
    Button {
        objectName: "CloseButton"
        x: 600
        y: 16
        width: 80
        height: 64
        flat: true
        contentItem: Text {
            text: "关闭"
            color: "#18FFFF"
            font.pixelSize: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Grid {
        objectName: "Toggles"
        x: 40
        y: 100
        columns: 2
        columnSpacing: 40
        rowSpacing: 8
        SwitchRow { objectName: "Toggle"; text: "语音消息" }
        SwitchRow { objectName: "Toggle"; text: "音效" }
        SwitchRow { objectName: "Toggle"; text: "聊天气泡" }
        SwitchRow { objectName: "Toggle"; text: "表情动画" }
    }
    SwitchRow {
        objectName: "TurnAlert"
        x: 40
        y: 244
        text: "轮到我时提醒"
    }

    // A card-colour choice: its name over the four aces as that scheme draws them.
    component CardChoice: Button {
        id: cards
        objectName: "Choice"
        checkable: true
        width: 190
        height: 110
        background: Rectangle {
            radius: 14
            color: "#37474F"
            border.width: cards.checked ? 6 : 0
            border.color: "#18FFFF"
        }
        contentItem: Column {
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cards.text
                color: "white"
                font.pixelSize: 24
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Repeater {
                    model: 4
                    Image {
                        objectName: "Face"
                        width: 36
                        height: 49
                        sourceSize.width: 72
                        sourceSize.height: 98
                    }
                }
            }
        }
    }

    Label { x: 40; y: 330; text: "牌面颜色" }
    Row {
        objectName: "PokerCol"
        x: 40
        y: 376
        spacing: 15
        CardChoice { text: "经典" }
        CardChoice { text: "四色" }
        CardChoice { text: "色块" }
    }

    Label { x: 40; y: 510; text: "牌桌背景" }
    Row {
        objectName: "BgCol"
        x: 40
        y: 556
        spacing: 15
        Choice { text: "蓝色" }
        Choice { text: "绿色" }
        Choice { text: "紫色" }
    }

    Label { x: 40; y: 690; text: "加注快捷键（点选按钮后选择类型）" }
    Row {
        objectName: "RBtnParent"
        x: 40
        y: 740
        spacing: 14
        Repeater {
            model: 4
            Button {
                id: shortcut
                objectName: "Choice"
                checkable: true
                width: 144
                height: 90
                background: Rectangle {
                    objectName: "Icon"
                    radius: 14
                    color: "#BDBDBD"
                }
                contentItem: Text {
                    objectName: "RBtnText"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 22
                    font.bold: true
                }
            }
        }
    }
    Rectangle {
        objectName: "Triangle"
        width: 24
        height: 24
        rotation: 45
        color: "#18FFFF"
        property point anchor: Qt.point(0.5, 0)
        property point pivot: Qt.point(0.5, 0.5)
    }
    Grid {
        objectName: "TypesParent"
        x: 40
        y: 870
        columns: 5
        spacing: 10
        Repeater {
            model: ["1/4\n底池", "1/3\n底池", "1/2\n底池", "2/3\n底池", "3/4\n底池", "1倍\n底池", "1.5倍\n底池", "最小\n加注", "Allin"]
            MouseArea {
                required property int index
                required property string modelData
                property int type: index + 1
                objectName: "Type"
                width: 116
                height: 100
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "#37474F"
                }
                Text {
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.modelData
                    color: "white"
                    font.pixelSize: 22
                }
            }
        }
    }
}

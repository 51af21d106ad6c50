import QtQuick
import QtQuick.Controls

// A player's profile: picture, name and the user's remark, the owner's buttons, the statistics
// of the room's kind (cash or tournament) and the emoticons to throw at the player with their
// prices. Its height follows what its class shows.
Rectangle {
    objectName: "UserDetail"
    width: 690
    height: content.height
    color: "#23282D"
    radius: 24

    component Figure: Item {
        property alias valueName: value.objectName
        property alias title: caption.text
        width: 148
        height: 96
        Text {
            id: value
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "-"
            color: "white"
            font.pixelSize: 32
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            id: caption
            y: 48
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "#90A4AE"
            font.pixelSize: 22
        }
    }
    component ActionButton: AbstractButton {
        id: action
        property string label
        width: 200
        height: 64
        background: Rectangle {
            radius: 32
            color: action.pressed ? "#1976D2" : "#2196F3"
            border.color: "#4FC3F7"
            border.width: 2
        }
        contentItem: Text {
            text: action.label
            color: "white"
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    component EmoticonButton: AbstractButton {
        id: emo
        property int pid
        objectName: "EmoticonButton"
        width: 110
        height: 132
        opacity: enabled ? 1 : 0.45
        background: Rectangle {
            radius: 18
            color: emo.pressed ? "#455A64" : "#37474F"
        }
        Image {
            x: 15
            y: 8
            width: 80
            height: 80
            sourceSize.width: 80
            sourceSize.height: 80
            source: "qrc:/brivane/assets/social/emo_" + emo.pid + ".png"
        }
        Text {
            objectName: "Price"
            y: 92
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "-"
            color: "#FFD54F"
            font.pixelSize: 24
        }
    }

    // Taps on the profile stay on it.
    MouseArea {
        anchors.fill: parent
    }
    AbstractButton {
        id: close
        objectName: "Close"
        z: 1
        x: parent.width - 80
        y: 20
        width: 60
        height: 60
        Text {
            anchors.centerIn: parent
            text: "✕"
            color: close.pressed ? "#B0BEC5" : "white"
            font.pixelSize: 32
        }
    }
    Column {
        id: content
        objectName: "Content"
        width: parent.width
        leftPadding: 48
        topPadding: 40
        spacing: 28

        Row {
            spacing: 30
            Item {
                objectName: "AvatarPlace"
                width: 150
                height: 150
            }
            Column {
                width: 410
                spacing: 14
                Text {
                    objectName: "Name"
                    // A long name ends, elided, before the close button.
                    width: parent.width - 60
                    text: "-"
                    color: "white"
                    font.pixelSize: 36
                    font.bold: true
                    elide: Text.ElideRight
                }
                Row {
                    objectName: "CoinsRow"
                    spacing: 12
                    Text {
                        text: "钻石"
                        color: "#90A4AE"
                        font.pixelSize: 26
                    }
                    Text {
                        objectName: "CoinsNumber"
                        color: "#FFD54F"
                        font.pixelSize: 26
                    }
                }
                AbstractButton {
                    id: remark
                    objectName: "RemarkButton"
                    width: parent.width
                    height: 48
                    Text {
                        objectName: "RemarkText"
                        width: parent.width - 40
                        anchors.verticalCenter: parent.verticalCenter
                        text: "玩家备注"
                        color: remark.pressed ? "#B3E5FC" : "#4FC3F7"
                        font.pixelSize: 26
                        elide: Text.ElideRight
                    }
                    Text {
                        x: parent.width - 34
                        anchors.verticalCenter: parent.verticalCenter
                        text: "✎"
                        color: "#4FC3F7"
                        font.pixelSize: 28
                    }
                }
            }
        }
        Row {
            objectName: "ButtonGroup"
            spacing: 24
            ActionButton {
                objectName: "Btn_GameOption"
                label: "玩家管理"
            }
            ActionButton {
                objectName: "Btn_Partner"
                label: "伙伴数据"
            }
        }
        Grid {
            objectName: "NormalPart"
            columns: 4
            rowSpacing: 12
            Figure { valueName: "Hands"; title: "总手数" }
            Figure { valueName: "Join"; title: "入池率" }
            Figure { valueName: "PreRaise"; title: "翻前加注" }
            Figure { valueName: "ThreeBet"; title: "再加注" }
            Figure { valueName: "CBet"; title: "持续下注" }
            Figure { valueName: "Aggressive"; title: "激进度" }
            Figure { valueName: "ShowHand"; title: "摊牌率" }
            Figure { valueName: "JoinWin"; title: "入池胜率" }
        }
        Grid {
            objectName: "MatchPart"
            columns: 4
            rowSpacing: 12
            Figure { valueName: "SNGJoin"; title: "参赛次数" }
            Figure { valueName: "WinMatchCount"; title: "获奖次数" }
            Figure { valueName: "WinMatchPercent"; title: "获奖率" }
            Figure { valueName: "ReturnPercent"; title: "回报率" }
            Figure { valueName: "SNGBankroll"; title: "总奖金" }
            Figure { valueName: "Golden"; title: "金杯" }
            Figure { valueName: "Silver"; title: "银杯" }
            Figure { valueName: "Copper"; title: "铜杯" }
        }
        Grid {
            objectName: "EmoticonsList"
            columns: 5
            spacing: 11
            bottomPadding: 40
            EmoticonButton { pid: 1 }
            EmoticonButton { pid: 2 }
            EmoticonButton { pid: 3 }
            EmoticonButton { pid: 4 }
            EmoticonButton { pid: 5 }
            EmoticonButton { pid: 6 }
            EmoticonButton { pid: 7 }
            EmoticonButton { pid: 8 }
            EmoticonButton { pid: 9 }
            EmoticonButton { pid: 10 }
            EmoticonButton { pid: 11 }
            EmoticonButton { pid: 12 }
            EmoticonButton { pid: 13 }
            EmoticonButton { pid: 14 }
            EmoticonButton { pid: 15 }
        }
    }
}

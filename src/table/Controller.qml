import QtQuick
import QtQuick.Templates as T

// The table scene: the felt, the header, the five public card places, the info banner,
// the table's buttons. Seats, pots, the dealer button and the connecting cover are views of
// their own, placed on the UI layer by the controller.
Item {
    objectName: "Controller"
    anchors.fill: parent

    // The table scene itself; its parent (this item) also holds the seats, the bet stacks
    // and the dealer button, so hiding it hides the whole table.
    Item {
    objectName: "GameScene"
    anchors.fill: parent

    component RoundButton: T.AbstractButton {
        id: roundButton
        width: 88
        height: 88
        property string label
        Accessible.name: label
        background: Image { source: "qrc:/brivane/assets/buttons/round_dark.png" }
        contentItem: Text {
            text: roundButton.label
            color: "white"
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Image {
        objectName: "TableBg"
        anchors.fill: parent
    }
    Text {
        objectName: "Logo"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -200
        text: "BRIVANE"
        color: "#26FFFFFF"
        font.pixelSize: 56
        font.bold: true
    }

    Column {
        x: 24
        y: 24
        spacing: 6
        Text { objectName: "gameInfoTexts"; color: "#B3FFFFFF"; font.pixelSize: 24 }
        Text { objectName: "gameInfoTexts"; color: "#B3FFFFFF"; font.pixelSize: 22 }
        Text { objectName: "gameInfoTexts"; color: "#FFD54F"; font.pixelSize: 22 }
        Row {
            objectName: "BBGo"
            spacing: 8
            Text { text: "盲注"; color: "#80FFFFFF"; font.pixelSize: 22 }
            Text { objectName: "Value"; color: "white"; font.pixelSize: 22 }
        }
        Row {
            objectName: "TimeLeftGo"
            spacing: 8
            Text { text: "剩余"; color: "#80FFFFFF"; font.pixelSize: 22 }
            Text { objectName: "Value"; color: "white"; font.pixelSize: 22 }
        }
        Item { objectName: "InviteCodeGo"; width: 1; height: 1 }
    }
    Image {
        objectName: "matchLogo"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        width: 56
        height: 56
    }

    // The public cards' row; the controller places and scales it for the table size. It keeps
    // the width of five places, and the places shown stay centred in it (a king-three room
    // hides the outer two).
    Item {
        objectName: "PublicCardRow"
        width: 5 * 100 + 4 * 8
        height: 137
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: 5
                Item {
                    objectName: "PublicSlot"
                    width: 100
                    height: 137
                    Image {
                        objectName: "cardBorders"
                        anchors.fill: parent
                        source: "qrc:/brivane/assets/cards/slot.png"
                    }
                    Item {
                        objectName: "PublicCardContainers"
                        anchors.fill: parent
                    }
                }
            }
        }
    }

    // What shows under the public cards, one at a time: the info banner or the owner's start
    // button, then the button that buys a look at the remaining cards. Placed by the
    // controller under the row.
    Item {
        objectName: "BoardNotes"
        width: 420
        height: 136

        // Hidden until the table has something to say in it: an empty banner is a dark bar.
        Rectangle {
            objectName: "InfoBanner"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: 400
            height: 56
            radius: 28
            color: "#99000000"
            Text {
                objectName: "infoText"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 26
            }
        }

        T.AbstractButton {
            objectName: "startButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: 240
            height: 72
            background: Rectangle {
                objectName: "StartBg"
                radius: 36
                border.width: 3
            }
            contentItem: Text {
                text: "开始游戏"
                color: "white"
                font.pixelSize: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        T.AbstractButton {
            objectName: "SeeLeftCard"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 60
            background: Image { source: "qrc:/brivane/assets/buttons/button_orange.png" }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "看剩余公共牌"
                        color: "white"
                        font.pixelSize: 24
                    }
                    // The fee is paid in diamonds.
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        rotation: 45
                        color: "#B3E5FC"
                    }
                    Text {
                        objectName: "SeeCardFee"
                        anchors.verticalCenter: parent.verticalCenter
                        color: "white"
                        font.pixelSize: 24
                        font.bold: true
                    }
                }
            }
        }
    }

    // The notices that somebody looked at the remaining cards, in the pot area (the pot has
    // gone by then); placed by the controller.
    Item {
        objectName: "SeeCardTable"
        width: 600
        height: 60
    }

    // Top right, under the status bar, in a row from the right edge: the bottom right belongs
    // to the action panel's raise button and a column would reach down to the top seats.
    Row {
        layoutDirection: Qt.RightToLeft
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        anchors.topMargin: 90
        spacing: 12
        RoundButton { objectName: "MenuButton"; label: "菜单" }
        // The rank button: its label, or the place on a gold-rimmed pill once there is one.
        T.AbstractButton {
            objectName: "SNGBtn"
            height: 88
            width: rankMsg.visible ? Math.max(88, rankMsg.implicitWidth + 40) : 88
            Image {
                anchors.fill: parent
                visible: !rankPill.visible
                source: "qrc:/brivane/assets/buttons/round_dark.png"
            }
            Rectangle {
                id: rankPill
                objectName: "Background"
                anchors.fill: parent
                radius: height / 2
                color: "#B3263238"
                border.color: "#FFD028"
                border.width: 2
            }
            Text {
                objectName: "Label"
                anchors.centerIn: parent
                text: "赛况"
                color: "white"
                font.pixelSize: 24
            }
            Text {
                id: rankMsg
                objectName: "Msg"
                anchors.centerIn: parent
                textFormat: Text.RichText
                color: "white"
                font.pixelSize: 26
            }
        }
        RoundButton { objectName: "SNGMsgButton"; label: "赛事" }
        RoundButton { objectName: "OwnerButton"; label: "房间" }
        RoundButton { objectName: "HoldCardsButton"; label: "牌谱" }
    }
    Column {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 12
        RoundButton { objectName: "ExpressionButton"; label: "表情" }
        RoundButton { objectName: "ChatButton"; label: "聊天" }
        RoundButton { objectName: "TalkButton"; label: "语音" }
    }
}
}

import QtQuick

// The local user's seat: the shared player base (made by C++ in BaseObject), the hole
// cards' place, the best hand's name, the two pre-action buttons, the winner banner and
// the return-to-game button.
Item {
    objectName: "PlayerSelf"
    width: 150
    height: 170

    // The hole cards tuck under the seat's plate; the seat (with its winnings banner) draws
    // over their top edge.
    Item {
        objectName: "ccParent"
        anchors.fill: parent
    }
    Item {
        objectName: "BaseObject"
        anchors.fill: parent
    }
    // Just above the hole cards, which stand right of the avatar.
    Text {
        objectName: "CardDesc"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 187
        y: -12
        visible: false
        color: "#FFD740"
        font.pixelSize: 30
        font.bold: true
    }
    // In the band under the seat, where the fold and call buttons come with the turn.
    Row {
        objectName: "AutoArea"
        x: -175
        y: 271
        spacing: 20
        visible: false

        MouseArea {
            objectName: "AutoOpera"
            width: 200
            height: 90

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#B3000000"
                border.color: "#18FFFF"
            }
            Rectangle {
                objectName: "Selected"
                x: 10
                y: 31
                width: 28
                height: 28
                radius: 14
                color: "#18FFFF"
                visible: false
            }
            Text {
                x: 48
                anchors.verticalCenter: parent.verticalCenter
                text: "看或弃"
                color: "white"
                font.pixelSize: 28
            }
        }
        MouseArea {
            objectName: "AutoOpera"
            width: 200
            height: 90

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#B3000000"
                border.color: "#18FFFF"
            }
            Rectangle {
                objectName: "Selected"
                x: 10
                y: 31
                width: 28
                height: 28
                radius: 14
                color: "#18FFFF"
                visible: false
            }
            Text {
                objectName: "Text"
                x: 48
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font.pixelSize: 28
            }
        }
    }
    // In the band under the seat, free once the hand is over: above the seat it would cover
    // the lower seats' shown cards.
    Item {
        objectName: "YouWin"
        x: -75
        y: 205
        width: 300
        height: 100
        visible: false

        Image {
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/win_banner.png"
        }
        Text {
            anchors.centerIn: parent
            text: "你赢了"
            color: "#FAD028"
            font.pixelSize: 44
            font.bold: true
        }
    }
    Particle {
        objectName: "WinParticle"
        anchors.centerIn: parent
    }
    // In the band under the seat, which is free while the seat is kept, below the winner
    // banner of the hand just ended: above the seat it covered the see-remaining-cards
    // button and the lower seats' cards.
    MouseArea {
        objectName: "BackGameBtn"
        x: -25
        y: 315
        width: 200
        height: 70
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: 35
            color: "#2196F3"
        }
        Text {
            anchors.centerIn: parent
            text: "回到游戏"
            color: "white"
            font.pixelSize: 30
        }
    }
}

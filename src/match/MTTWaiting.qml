import QtQuick

// The waiting screen of a tournament that has not started: its name, the user's avatar and
// starting chips, the countdown, and an invite-code row. Its C++ class fills every text.
Item {
    objectName: "MTTWaiting"
    width: 750
    height: 1334

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 620
        height: 700
        radius: 32
        color: "#CC10202E"
        border.color: "#3318FFFF"
        border.width: 2
    }
    Text {
        objectName: "RoomName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 344
        width: 560
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#FFD54F"
        font.pixelSize: 40
        font.bold: true
    }
    Item {
        objectName: "AvatarPlace"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        width: 160
        height: 160
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 620
        spacing: 12
        Text {
            text: "初始筹码"
            color: "#B0BEC5"
            font.pixelSize: 30
        }
        Text {
            objectName: "coins"
            color: "white"
            font.pixelSize: 30
            font.bold: true
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 700
        text: "距离比赛开始"
        color: "#B0BEC5"
        font.pixelSize: 30
    }
    Text {
        objectName: "cdText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 752
        color: "#18FFFF"
        font.pixelSize: 88
        font.bold: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        spacing: 12
        Text {
            text: "邀请码"
            color: "#B0BEC5"
            font.pixelSize: 28
        }
        Text {
            objectName: "inviteCode"
            color: "white"
            font.pixelSize: 28
        }
    }
}

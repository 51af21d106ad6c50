import QtQuick

// The tournament result: the place in digit pictures over its background, the prize or the
// elimination line, and the stay / leave / share buttons. Its C++ class picks the pictures,
// the texts and which buttons show.
Item {
    objectName: "MatchWinner"
    width: 640
    height: 620
    property point anchor: Qt.point(0.5, 0.5)
    property point pivot: Qt.point(0.5, 0.5)

    Image {
        objectName: "Background"
        width: 640
        height: 420
        sourceSize.width: 640
        sourceSize.height: 420
        source: "qrc:/brivane/assets/match/result_bg_out.png"
    }
    Column {
        objectName: "TitleMsg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 4
        Text {
            objectName: "TitleMsgMTT"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "锦标赛"
            color: "#FFD54F"
            font.pixelSize: 28
        }
        Text {
            objectName: "TitleMsgMain"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "比赛奖励"
            color: "#FFD54F"
            font.pixelSize: 40
            font.bold: true
        }
    }
    Row {
        objectName: "RankNumGo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "第"
            color: "white"
            font.pixelSize: 40
        }
        Repeater {
            model: 3
            Image {
                objectName: "RankNum"
                width: 56
                height: 72
                sourceSize.width: 56
                sourceSize.height: 72
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "名"
            color: "white"
            font.pixelSize: 40
        }
    }
    Text {
        objectName: "AwardText"
        y: 190
        width: 640
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 34
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 450
        spacing: 24
        MouseArea {
            objectName: "LeftRoom"
            width: 180
            height: 80
            Rectangle {
                anchors.fill: parent
                radius: 40
                color: "#455A64"
            }
            Text {
                anchors.centerIn: parent
                text: "离开"
                color: "white"
                font.pixelSize: 32
            }
        }
        MouseArea {
            objectName: "StayInRoom"
            width: 180
            height: 80
            Rectangle {
                anchors.fill: parent
                radius: 40
                color: "#2196F3"
            }
            Text {
                anchors.centerIn: parent
                text: "留下观战"
                color: "white"
                font.pixelSize: 32
            }
        }
        MouseArea {
            objectName: "SharePicBtn"
            width: 180
            height: 80
            Rectangle {
                anchors.fill: parent
                radius: 40
                color: "#FF9800"
            }
            Text {
                anchors.centerIn: parent
                text: "分享"
                color: "white"
                font.pixelSize: 32
            }
        }
    }
}

import QtQuick

// The tournament entry dialog: entry fee, service charge, starting stack and the user's coins
// over the confirm button. Its C++ class fills the figures.
Rectangle {
    objectName: "JoinMatch"
    width: 750
    height: 520
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    Text {
        x: 40
        y: 30
        text: "报名比赛"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Grid {
        x: 40
        y: 110
        columns: 2
        columnSpacing: 30
        rowSpacing: 28
        Text { text: "报名费"; color: "#B0BEC5"; font.pixelSize: 30 }
        Text { objectName: "EntryFee"; color: "#FAD028"; font.pixelSize: 30 }
        Text { text: "服务费"; color: "#B0BEC5"; font.pixelSize: 30 }
        Text { objectName: "Charge"; color: "#FAD028"; font.pixelSize: 30 }
        Text { text: "我的金币"; color: "#B0BEC5"; font.pixelSize: 30 }
        Text { objectName: "Coins"; color: "#FAD028"; font.pixelSize: 30 }
    }
    Text {
        objectName: "InitialScoreboard"
        x: 40
        y: 330
        width: 670
        textFormat: Text.RichText
        color: "#B0BEC5"
        font.pixelSize: 30
    }
    MouseArea {
        objectName: "Confirm"
        x: 215
        y: 410
        width: 320
        height: 80
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: "#2196F3"
        }
        Text {
            anchors.centerIn: parent
            text: "确定报名"
            color: "white"
            font.pixelSize: 34
        }
    }
}

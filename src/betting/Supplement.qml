import QtQuick
import QtQuick.Controls

// The cash-room buy-in panel: blinds, coins and fee, the chip amount slider, the club
// choice and the confirm button. Its C++ class fills the texts and sizes the club list.
Rectangle {
    objectName: "Supplement"
    width: 750
    height: 640
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    Text {
        x: 40
        y: 30
        text: "带入筹码"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Text {
        x: 40
        y: 96
        text: "盲注"
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Text {
        objectName: "Blind"
        x: 140
        y: 96
        color: "white"
        font.pixelSize: 26
    }
    Text {
        x: 300
        y: 96
        text: "金币"
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Text {
        objectName: "Coins"
        x: 380
        y: 96
        color: "#FAD028"
        font.pixelSize: 26
    }
    Text {
        x: 540
        y: 96
        text: "服务费"
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Text {
        objectName: "Pay"
        x: 640
        y: 96
        color: "white"
        font.pixelSize: 26
    }
    Text {
        objectName: "Score"
        x: 0
        y: 150
        width: 750
        horizontalAlignment: Text.AlignHCenter
        color: "#FAD028"
        font.pixelSize: 48
        font.bold: true
    }
    Slider {
        objectName: "slider"
        x: 40
        y: 220
        width: 670
        height: 80
    }
    Text {
        objectName: "ClubTitle"
        x: 40
        y: 316
        text: "选择俱乐部"
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Grid {
        objectName: "ClubListGo"
        x: 23
        y: 356
        columns: 2
    }
    MouseArea {
        objectName: "Confirm"
        x: 175
        y: 540
        width: 400
        height: 80
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: "#2196F3"
        }
        Text {
            anchors.centerIn: parent
            text: "确定"
            color: "white"
            font.pixelSize: 34
        }
    }
}

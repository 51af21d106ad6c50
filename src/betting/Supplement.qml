import QtQuick
import QtQuick.Controls

// The cash-room buy-in panel: blinds, coins and fee, the chip amount slider, the club
// choice and the confirm button. Its C++ class fills the texts and sizes the club list.
Rectangle {
    objectName: "Supplement"
    width: 750
    height: body.y + body.height + 40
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
    // The amount, the slider a thumb can hold with its limits under its ends, the club
    // choice when there is one, and the two buttons; the sheet is as tall as what it shows.
    Column {
        id: body
        x: 40
        y: 150
        width: 670
        spacing: 16

        Text {
            objectName: "Score"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "#FAD028"
            font.pixelSize: 48
            font.bold: true
        }
        Slider {
            id: amountSlider
            objectName: "slider"
            width: parent.width
            height: 72
            leftPadding: 30
            rightPadding: 30
            background: Rectangle {
                x: amountSlider.leftPadding
                y: amountSlider.topPadding + amountSlider.availableHeight / 2 - height / 2
                width: amountSlider.availableWidth
                height: 14
                radius: 7
                color: "#546E7A"
                Rectangle {
                    width: amountSlider.visualPosition * parent.width
                    height: parent.height
                    radius: 7
                    color: "#FAD028"
                }
            }
            handle: Rectangle {
                x: amountSlider.leftPadding + amountSlider.visualPosition * amountSlider.availableWidth - width / 2
                y: amountSlider.topPadding + amountSlider.availableHeight / 2 - height / 2
                width: 60
                height: 60
                radius: 30
                color: "white"
                border.color: "#FAD028"
                border.width: 4
            }
        }
        Item {
            width: parent.width
            height: 30
            Text {
                objectName: "MinText"
                color: "#B0BEC5"
                font.pixelSize: 24
            }
            Text {
                objectName: "MaxText"
                anchors.right: parent.right
                color: "#B0BEC5"
                font.pixelSize: 24
            }
        }
        Text {
            objectName: "ClubTitle"
            text: "选择俱乐部"
            color: "#B0BEC5"
            font.pixelSize: 26
        }
        Grid {
            objectName: "ClubListGo"
            x: -17
            columns: 2
        }
        Row {
            spacing: 30
            topPadding: 10
            MouseArea {
                objectName: "Cancel"
                width: 320
                height: 80
                Rectangle {
                    anchors.fill: parent
                    radius: 40
                    color: "#546E7A"
                }
                Text {
                    anchors.centerIn: parent
                    text: "取消"
                    color: "white"
                    font.pixelSize: 34
                }
            }
            MouseArea {
                objectName: "Confirm"
                width: 320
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
    }
}

import QtQuick
import QtQuick.Controls

// The action panel of the local player's turn. Its C++ class places it, shows and hides its
// buttons, sets their texts, colours and alphas; the template only lays them out.
Item {
    objectName: "OP"
    width: 750
    height: 330
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    // Buy more thinking time, top left.
    MouseArea {
        objectName: "BuyTurnTime"
        x: 20
        y: 0
        width: 150
        height: 70
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 35
            color: "#424242"
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "+时间"
            color: "white"
            font.pixelSize: 24
        }
        Text {
            objectName: "BuyTimeCost"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "#FAD028"
            font.pixelSize: 24
        }
    }

    // The four raise shortcuts.
    Row {
        objectName: "Shortcuts"
        x: 20
        y: 100
        spacing: 12
        Repeater {
            model: 4
            MouseArea {
                objectName: "Shortcut"
                width: 126
                height: 96
                Rectangle {
                    objectName: "Bg"
                    anchors.fill: parent
                    radius: 16
                    color: "#18FFFF"
                    opacity: 0.25
                }
                Text {
                    objectName: "Text"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 22
                }
                Text {
                    objectName: "Number"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 62
                    font.pixelSize: 24
                }
            }
        }
    }

    // Opens the precise-raise keypad.
    MouseArea {
        objectName: "AccurateBtn"
        x: 580
        y: 100
        width: 150
        height: 96
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 16
            color: "#18FFFF"
            opacity: 0.25
        }
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            text: "精确加注"
            font.pixelSize: 26
        }
    }

    // Fold, with the turn's countdown ring.
    MouseArea {
        objectName: "FoldGo"
        x: 20
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#616161"
        }
        // Right of the countdown ring, which takes the button's left end.
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 55
            text: "弃牌"
            color: "white"
            font.pixelSize: 36
        }
        Item {
            objectName: "CD"
            x: -10
            y: -11
            width: 132
            height: 132
        }
    }

    // Check, or call with its amount (the same place).
    MouseArea {
        objectName: "CheckGo"
        x: 265
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#2196F3"
        }
        Text {
            anchors.centerIn: parent
            text: "看牌"
            color: "white"
            font.pixelSize: 36
        }
    }
    MouseArea {
        objectName: "CallGo"
        x: 265
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#2196F3"
        }
        Text {
            objectName: "CallText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: "跟注"
            color: "white"
            font.pixelSize: 34
        }
        Text {
            objectName: "CallNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            color: "#FAD028"
            font.pixelSize: 28
        }
    }

    // The raise area: one of raise, all-in, confirm or cancel of a precise raise.
    MouseArea {
        objectName: "RaiseGo"
        x: 510
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#FF9100"
        }
        Text {
            anchors.centerIn: parent
            text: "加注"
            color: "white"
            font.pixelSize: 36
        }
    }
    MouseArea {
        objectName: "AllinGo"
        x: 510
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#FF3D00"
        }
        Text {
            anchors.centerIn: parent
            text: "全下"
            color: "white"
            font.pixelSize: 36
        }
    }
    MouseArea {
        objectName: "AccurateYes"
        x: 510
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#00C853"
        }
        Text {
            anchors.centerIn: parent
            text: "确定"
            color: "white"
            font.pixelSize: 36
        }
    }
    MouseArea {
        objectName: "AccurateCacel"
        x: 510
        y: 210
        width: 220
        height: 110
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 55
            color: "#616161"
        }
        Text {
            anchors.centerIn: parent
            text: "取消"
            color: "white"
            font.pixelSize: 36
        }
    }

    // The raise slider, over the shortcut row while open.
    Item {
        objectName: "SlidArea"
        x: 0
        y: -60
        width: 750
        height: 250

        Text {
            objectName: "MaxText"
            x: 600
            y: 20
            color: "white"
            font.pixelSize: 26
        }
        Text {
            objectName: "RaiseNumber"
            x: 30
            y: 20
            color: "#FAD028"
            font.pixelSize: 40
            font.bold: true
        }
        Rectangle {
            objectName: "Allin"
            x: 460
            y: 14
            width: 120
            height: 50
            radius: 25
            color: "#FF3D00"
            Text {
                anchors.centerIn: parent
                text: "ALL IN"
                color: "white"
                font.pixelSize: 24
                font.bold: true
            }
        }
        Slider {
            objectName: "Slid"
            x: 30
            y: 90
            width: 520
            height: 80
            handle: Rectangle {
                x: parent.leftPadding + parent.visualPosition * (parent.availableWidth - width)
                y: parent.topPadding + parent.availableHeight / 2 - height / 2
                width: 60
                height: 60
                radius: 30
                color: "#FAD028"
                Rectangle {
                    objectName: "RoundTipsGo"
                    x: -130
                    y: -90
                    width: 200
                    height: 70
                    radius: 35
                    color: "#212121"
                    property point anchor: Qt.point(0.5, 0.5)
                    property point pivot: Qt.point(0.5, 0.5)
                    Text {
                        objectName: "TipsText"
                        anchors.centerIn: parent
                        color: "#FAD028"
                        font.pixelSize: 30
                    }
                }
            }
        }
        MouseArea {
            objectName: "SliderOK"
            x: 580
            y: 90
            width: 150
            height: 80
            Rectangle {
                anchors.fill: parent
                radius: 40
                color: "#FF9100"
            }
            Text {
                anchors.centerIn: parent
                text: "确定"
                color: "white"
                font.pixelSize: 32
            }
        }
    }
}

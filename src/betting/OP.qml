import QtQuick
import QtQuick.Controls

// The action panel of the local player's turn. Its C++ class places it, shows and hides its
// buttons, sets their texts, colours and alphas; the template only lays them out.
Item {
    objectName: "OP"
    width: 750
    height: 350
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    // The panel takes the band under the own seat, where the pre-action buttons stand
    // between turns, right of the column of page buttons: the board and every other seat
    // stay in sight while deciding. The buy-time bubble sits left of the own seat, above
    // that column.
    MouseArea {
        objectName: "BuyTurnTime"
        x: 20
        y: 0
        width: 170
        height: 56
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 28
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

    // The four raise shortcuts: the upper row of the band. The label stands on the
    // coloured face, the amount on the dark foot below it, so both read in either colouring.
    Row {
        objectName: "Shortcuts"
        x: 120
        y: 162
        spacing: 10
        Repeater {
            model: 4
            MouseArea {
                objectName: "Shortcut"
                width: 114
                height: 66
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: "#212121"
                }
                Rectangle {
                    objectName: "Bg"
                    width: parent.width
                    height: 40
                    radius: 14
                    color: "#18FFFF"
                }
                Text {
                    objectName: "Text"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1
                    width: parent.width
                    height: 38
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    lineHeight: 0.9
                    font.pixelSize: 16
                    font.bold: true
                }
                Text {
                    objectName: "Number"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 40
                    height: 26
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
    }

    // Opens the precise-raise keypad.
    MouseArea {
        objectName: "AccurateBtn"
        x: 616
        y: 162
        width: 114
        height: 66
        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 14
            color: "#18FFFF"
        }
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            text: "精确加注"
            font.pixelSize: 22
            font.bold: true
        }
    }

    // Fold, with the turn's countdown ring; it starts right of the chat button.
    MouseArea {
        objectName: "FoldGo"
        x: 120
        y: 240
        width: 210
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
            anchors.horizontalCenterOffset: 50
            text: "弃牌"
            color: "white"
            font.pixelSize: 36
        }
        Item {
            objectName: "CD"
            x: -4
            y: -4
            width: 118
            height: 118
        }
    }

    // Check, or call with its amount (the same place).
    MouseArea {
        objectName: "CheckGo"
        x: 345
        y: 240
        width: 190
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
        x: 345
        y: 240
        width: 190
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
        x: 550
        y: 240
        width: 180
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
        x: 550
        y: 240
        width: 180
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
        x: 550
        y: 240
        width: 180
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
        x: 550
        y: 240
        width: 180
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

    // The raise slider takes the shortcut row's place while open (the row is hidden then);
    // its confirm button takes the raise button's. The amount rides on the thumb, and the
    // bubble that shows it beside the finger stays on the slider's line.
    Item {
        objectName: "SlidArea"
        x: 0
        y: 166
        width: 750
        height: 60

        Text {
            objectName: "MaxText"
            x: 580
            width: 150
            height: 60
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.pixelSize: 26
        }
        Rectangle {
            objectName: "Allin"
            x: 580
            y: 5
            width: 150
            height: 50
            radius: 25
            color: "#FF3D00"
            Text {
                anchors.centerIn: parent
                text: "全下"
                color: "white"
                font.pixelSize: 26
                font.bold: true
            }
        }
        Slider {
            id: slid
            objectName: "Slid"
            x: 120
            y: 0
            width: 446
            height: 60
            leftPadding: 0
            rightPadding: 0
            background: Rectangle {
                x: slid.leftPadding
                y: slid.topPadding + slid.availableHeight / 2 - height / 2
                width: slid.availableWidth
                height: 10
                radius: 5
                color: "#80FFFFFF"
            }
            handle: Rectangle {
                x: slid.leftPadding + slid.visualPosition * (slid.availableWidth - width)
                y: slid.topPadding + slid.availableHeight / 2 - height / 2
                width: 120
                height: 56
                radius: 28
                color: "#FAD028"
                Text {
                    objectName: "RaiseNumber"
                    anchors.centerIn: parent
                    color: "#212121"
                    font.pixelSize: 30
                    font.bold: true
                }
                Rectangle {
                    objectName: "RoundTipsGo"
                    x: -40
                    y: -7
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
            x: 550
            y: 74
            width: 180
            height: 110
            Rectangle {
                anchors.fill: parent
                radius: 55
                color: "#FF9100"
            }
            Text {
                anchors.centerIn: parent
                text: "确定"
                color: "white"
                font.pixelSize: 36
            }
        }
    }
}

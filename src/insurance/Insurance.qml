import QtQuick
import QtQuick.Controls

// The all-in insurance panel: pot, countdown, trailing players, board and the buyer's hand,
// the two outs lists, odds and amounts, the premium slider, and the buyer's buttons (or the
// watchers' note). Its C++ class fills every text and decides what shows.
Rectangle {
    id: panel
    objectName: "Insurance"
    width: 750
    height: body.height + 48
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    // Taps on the panel stay on it.
    MouseArea {
        anchors.fill: parent
    }

    component OutsList: Column {
        id: outsList
        property string title
        width: 690
        spacing: 10
        Item {
            width: parent.width
            height: 44
            Text {
                text: outsList.title
                color: "#B0BEC5"
                font.pixelSize: 26
                anchors.verticalCenter: parent.verticalCenter
            }
            Row {
                x: 170
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    objectName: "SelectedText"
                    color: "#18FFFF"
                    font.pixelSize: 26
                    font.bold: true
                }
                Text {
                    objectName: "TotalText"
                    color: "white"
                    font.pixelSize: 26
                }
            }
            AbstractButton {
                objectName: "checkAllToggle"
                checkable: true
                x: parent.width - width
                width: 130
                height: 44
                Rectangle {
                    objectName: "checkAllImage"
                    width: 30
                    height: 30
                    radius: 6
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    x: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: "全选"
                    color: "white"
                    font.pixelSize: 26
                }
            }
        }
        Flow {
            objectName: "CardList"
            width: parent.width
            spacing: 5
        }
    }

    component PanelButton: MouseArea {
        id: panelButton
        property alias label: labelText.text
        property color fill: "#37474F"
        width: 160
        height: 84
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: panelButton.fill
        }
        Rectangle {
            objectName: "Image"
            x: 20
            y: parent.height - 8
            width: parent.width - 40
            height: 4
            radius: 2
        }
        Column {
            anchors.centerIn: parent
            Text {
                id: labelText
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font.pixelSize: 24
            }
            Text {
                objectName: "Text"
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 26
                font.bold: true
            }
        }
    }

    Column {
        id: body
        x: 30
        y: 24
        width: 690
        spacing: 14

        Item {
            width: parent.width
            height: 56
            Text {
                text: "保险"
                color: "white"
                font.pixelSize: 38
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                x: 110
                anchors.verticalCenter: parent.verticalCenter
                text: "底池"
                color: "#B0BEC5"
                font.pixelSize: 26
            }
            Text {
                objectName: "Pot"
                x: 170
                anchors.verticalCenter: parent.verticalCenter
                color: "#FFD740"
                font.pixelSize: 30
                font.bold: true
            }
            MouseArea {
                objectName: "BuyTime"
                x: 420
                width: 130
                height: 56
                Rectangle {
                    anchors.fill: parent
                    radius: 28
                    color: "#455A64"
                }
                Text {
                    anchors.centerIn: parent
                    text: "加时"
                    color: "white"
                    font.pixelSize: 26
                }
            }
            Text {
                objectName: "CountDown"
                x: 570
                width: 120
                height: 56
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: "#18FFFF"
                font.pixelSize: 34
                font.bold: true
            }
        }

        Text {
            objectName: "AllinTitle"
            color: "#B0BEC5"
            font.pixelSize: 26
        }
        // Three rows show at once; more trailing players scroll, so the panel stays on screen.
        Flickable {
            id: trailing
            width: parent.width
            height: Math.min(rows.height, 3 * 84 + 2 * 8)
            contentWidth: width
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "AllinPlayersParent"
                width: trailing.width
                spacing: 8
            }
        }

        Item {
            width: parent.width
            height: 130
            Row {
                spacing: 6
                Repeater {
                    model: 5
                    Item {
                        objectName: "PublicCardContainers"
                        width: 70
                        height: 96
                    }
                }
            }
            Row {
                x: 460
                spacing: 6
                Repeater {
                    model: 4
                    Item {
                        objectName: "MyCardContainers"
                        width: 70
                        height: 96
                    }
                }
            }
            Text {
                objectName: "CardDesc"
                x: 460
                y: 100
                width: 230
                horizontalAlignment: Text.AlignHCenter
                color: "#FFD740"
                font.pixelSize: 24
            }
        }

        OutsList {
            objectName: "LoseOuts"
            title: "反超OUTS"
        }
        OutsList {
            objectName: "TieOuts"
            title: "平分OUTS"
        }

        Row {
            spacing: 20
            Repeater {
                model: [["赔率", "Odds"], ["投保额", "SumInsured"], ["赔付额", "Compensate"]]
                Row {
                    id: amount
                    required property var modelData
                    spacing: 8
                    width: 215
                    Text {
                        text: amount.modelData[0]
                        color: "#B0BEC5"
                        font.pixelSize: 26
                    }
                    Text {
                        objectName: amount.modelData[1]
                        color: "#FFAB40"
                        font.pixelSize: 28
                        font.bold: true
                    }
                }
            }
        }

        Slider {
            objectName: "CASlider"
            width: parent.width
            height: 64
        }

        Row {
            objectName: "BuyerButtons"
            spacing: 10
            PanelButton {
                objectName: "ExitButton"
                width: 140
                label: "不买"
            }
            PanelButton {
                objectName: "BreakEventButton"
                label: "保本"
            }
            PanelButton {
                objectName: "EqualButton"
                label: "等利"
            }
            MouseArea {
                objectName: "BuyButton"
                width: 200
                height: 84
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: "#FF6D00"
                }
                Rectangle {
                    objectName: "Image"
                    x: 20
                    y: parent.height - 8
                    width: parent.width - 40
                    height: 4
                    radius: 2
                }
                Column {
                    anchors.centerIn: parent
                    Text {
                        objectName: "Text"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "购买"
                        font.pixelSize: 26
                    }
                    Text {
                        objectName: "BuyButtonNum"
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "white"
                        font.pixelSize: 28
                        font.bold: true
                    }
                }
            }
        }
        Text {
            objectName: "WatcherText"
            width: parent.width
            height: 84
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "领先玩家正在购买保险…"
            color: "#B0BEC5"
            font.pixelSize: 28
        }
    }
}

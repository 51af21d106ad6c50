import QtQuick

// One player of a replayed hand: avatar with the position tag, name, result and best hand on
// the left; hole cards, one action per betting round and the community cards seen on the right.
Item {
    objectName: "RecallUser"
    width: 710
    height: 100

    Rectangle {
        objectName: "Highlight"
        anchors.fill: parent
        radius: 12
        color: "#33FAD028"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#37474F"
    }
    Item {
        objectName: "Avatar"
        x: 8
        y: 6
        width: 124
        height: 124
        scale: 0.6
        transformOrigin: Item.TopLeft
    }
    Rectangle {
        objectName: "Tag"
        x: 4
        y: 66
        width: 60
        height: 28
        radius: 14
        color: "#0596D5"
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 18
            font.bold: true
        }
    }
    Text {
        objectName: "PlayerName"
        // Name, result and hand name in three rows of their own within the row's 100.
        x: 96
        y: 2
        width: 180
        height: 32
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.pixelSize: 24
        elide: Text.ElideRight
    }
    Text {
        objectName: "Score"
        x: 96
        y: 34
        width: 180
        height: 34
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.pixelSize: 26
        font.bold: true
    }
    Text {
        objectName: "MaxFive"
        x: 96
        y: 68
        width: 180
        height: 28
        verticalAlignment: Text.AlignVCenter
        color: "#FAD028"
        font.pixelSize: 20
        elide: Text.ElideRight
    }
    Row {
        objectName: "HandCards"
        x: 286
        y: 4
        spacing: 2
        Repeater {
            model: 4
            Item {
                objectName: "CardContainers"
                width: 40
                height: 55
            }
        }
    }
    Row {
        x: 286
        y: 62
        spacing: 4
        Repeater {
            model: 4
            Text {
                objectName: "ActionsText"
                width: 100
                color: "#CFD8DC"
                font.pixelSize: 18
                elide: Text.ElideRight
                Text {
                    objectName: "InsuranceNum"
                    y: 18
                    color: "#18FFFF"
                    font.pixelSize: 16
                }
            }
        }
    }
    Item {
        objectName: "ComCards"
        width: 215
        height: 55
        property point anchor: Qt.point(0, 1)
        property point pivot: Qt.point(0, 1)
        Row {
            y: 4
            spacing: 3
            Repeater {
                model: 5
                Item {
                    objectName: "ComCardContainers"
                    width: 40
                    height: 55
                }
            }
        }
    }
}

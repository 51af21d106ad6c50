import QtQuick

// One trailing player in the insurance panel: name, hole cards, outs count and chance.
Item {
    objectName: "InsureAllInPlayer"
    width: 690
    height: 84

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#1AFFFFFF"
    }
    Text {
        objectName: "Name"
        x: 20
        width: 190
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 26
    }
    Row {
        objectName: "CardsParent"
        x: 220
        y: 6
        spacing: 8
        Repeater {
            model: 4
            Item {
                objectName: "CardPlace"
                width: 52
                height: 72
            }
        }
    }
    Text {
        objectName: "Kind"
        x: 450
        width: 100
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Rectangle {
        objectName: "WinRateBadge"
        x: 566
        y: 20
        width: 104
        height: 44
        radius: 22
    }
    Text {
        objectName: "WinRateText"
        x: 566
        y: 20
        width: 104
        height: 44
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: 26
        font.bold: true
    }
}

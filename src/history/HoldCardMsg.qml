import QtQuick

// One hand of the hand list: winner, result, pot, best hand and the winner's hole cards.
Item {
    objectName: "HoldCardMsg"
    width: 710
    height: 96

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#37474F"
    }
    Text {
        objectName: "Name"
        x: 20
        y: 12
        width: 220
        color: "white"
        font.pixelSize: 26
        elide: Text.ElideRight
    }
    Text {
        objectName: "Score"
        x: 20
        y: 52
        color: "white"
        font.pixelSize: 26
        font.bold: true
    }
    Text {
        x: 250
        y: 12
        text: "底池"
        color: "#B0BEC5"
        font.pixelSize: 22
        Text {
            objectName: "Pot"
            y: 36
            color: "white"
            font.pixelSize: 24
        }
    }
    Item {
        objectName: "CardTypeParent"
        x: 380
        y: 30
        width: 120
        height: 36
        Text {
            objectName: "CardType"
            anchors.centerIn: parent
            color: "#FAD028"
            font.pixelSize: 24
        }
    }
    Row {
        objectName: "HandCardsParent"
        x: 540
        y: 8
        spacing: 6
        Repeater {
            model: 4
            Item {
                objectName: "CardContainers"
                width: 58
                height: 80
            }
        }
    }
}

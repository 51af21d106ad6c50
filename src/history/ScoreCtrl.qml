import QtQuick

// The table scoreboard: the room's summary in two lines, then the recycling list of typed rows.
Rectangle {
    id: page
    objectName: "ScoreCtrl"
    width: 750
    height: 1100
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 1)
    property point pivot: Qt.point(0.5, 1)

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
    }

    component Figure: Text {
        property string valueName
        width: 340
        color: "#B0BEC5"
        font.pixelSize: 26
        Text {
            objectName: parent.valueName
            x: 150
            color: "white"
            font.pixelSize: 26
            font.bold: true
        }
    }

    Text {
        x: 24
        y: 24
        text: "牌局统计"
        color: "white"
        font.pixelSize: 32
        font.bold: true
    }
    Figure {
        x: 24
        y: 90
        text: "手  数："
        valueName: "Hands"
    }
    Figure {
        objectName: "PotLabel"
        x: 390
        y: 90
        valueName: "Pot"
    }
    Figure {
        x: 24
        y: 136
        text: "平均用时："
        valueName: "Time"
    }
    Figure {
        objectName: "BuyLabel"
        x: 390
        y: 136
        valueName: "Buy"
    }
    ListView {
        objectName: "_Adapter"
        x: 20
        y: 190
        width: 710
        height: page.height - y - 24
        clip: true
        reuseItems: true
        delegate: ScoreRow {
            required type
            required rowHeight
            required name
            required nameColor
            required total
            required score
            required scoreColor
            required dim
            required rank
            required guests
        }
    }
}

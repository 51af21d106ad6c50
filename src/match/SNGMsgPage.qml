import QtQuick
import QtQuick.Controls

// The sit-and-go information page: entrants and level time, the prizes of the places paid,
// and the blind levels. The C++ class fills every text and hides the prizes not paid.
Rectangle {
    id: page
    objectName: "SNGMsgPage"
    width: 720
    height: 1010
    color: "#263238"
    radius: 24
    clip: true

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
    }

    component Cup: Column {
        property string place
        width: 200
        spacing: 6
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.place
            color: "#FFD54F"
            font.pixelSize: 28
        }
        Text {
            objectName: "Prize"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.pixelSize: 34
            font.bold: true
        }
    }
    component Heading: Text {
        color: "#90A4AE"
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        x: 40
        y: 30
        text: "赛事信息"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Button {
        objectName: "CloseButton"
        x: parent.width - 96
        y: 12
        width: 86
        height: 86
        flat: true
        background: Item {}
        contentItem: Text {
            text: "✕"
            color: "#B0BEC5"
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        x: 40
        y: 96
        spacing: 12
        Text { text: "参赛人数"; color: "#B0BEC5"; font.pixelSize: 28 }
        Text { objectName: "PlayerNum"; color: "white"; font.pixelSize: 28 }
        Item { width: 60; height: 1 }
        Text { text: "涨盲时间"; color: "#B0BEC5"; font.pixelSize: 28 }
        Text { objectName: "Time"; color: "white"; font.pixelSize: 28 }
    }
    Text {
        x: 40
        y: 160
        text: "奖励"
        color: "#B0BEC5"
        font.pixelSize: 28
    }
    Row {
        x: 60
        y: 206
        Cup { objectName: "Cups"; place: "第1名" }
        Cup { objectName: "Cups"; place: "第2名" }
        Cup { objectName: "Cups"; place: "第3名" }
    }
    Heading { x: 40; y: 320; width: 180; text: "级别" }
    Heading { x: 240; y: 320; width: 240; text: "盲注" }
    Heading { x: 500; y: 320; width: 180; text: "前注" }
    MTTCellList {
        objectName: "BlindLvParents"
        x: 20
        y: 364
        width: 680
        height: page.height - y - 24
    }
}

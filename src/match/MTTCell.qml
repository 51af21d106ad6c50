import QtQuick

// One row of the tournament pages' lists (a prize place, a blind level, a table), in three
// columns; every value comes from the row's C++ model, already formatted.
Item {
    id: cell
    objectName: "MTTCellView"
    property string type: ""
    property int rowHeight: 64
    property bool needbg: false
    property string t0: ""
    property string t1: ""
    property string t2: ""
    property color t1Color: "white"
    property color t2Color: "white"
    width: 680
    height: rowHeight

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        radius: 10
        color: "#1AFFFFFF"
        visible: cell.needbg
    }
    Text {
        objectName: "Text"
        x: 20
        width: 180
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: cell.t0
        color: "white"
        font.pixelSize: 28
        elide: Text.ElideRight
    }
    Text {
        objectName: "Text (1)"
        x: 220
        width: cell.type === "AwardListGo" ? 440 : 240
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: cell.t1
        color: cell.t1Color
        font.pixelSize: 28
        elide: Text.ElideRight
    }
    Text {
        objectName: "Text (2)"
        x: 480
        width: 180
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        visible: cell.type !== "AwardListGo"
        text: cell.t2
        color: cell.t2Color
        font.pixelSize: 28
        elide: Text.ElideRight
    }
}

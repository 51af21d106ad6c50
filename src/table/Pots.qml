import QtQuick

// The pot area in the middle of the table: the total pot and the row of pots.
Item {
    objectName: "Pots"
    width: 640
    height: 88

    Text {
        objectName: "TotalPot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        color: "#CCFFFFFF"
        font.pixelSize: 26
    }
    Row {
        objectName: "PotList"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 12
    }
}

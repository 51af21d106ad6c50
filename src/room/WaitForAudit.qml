import QtQuick

// The countdown while the owner decides on the local user's buy-in or entry.
Rectangle {
    objectName: "WaitForAudit"
    width: 460
    height: 200
    radius: 20
    color: "#E6263238"

    Text {
        y: 36
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "等待房主审核"
        color: "white"
        font.pixelSize: 32
    }
    Text {
        objectName: "CountDown"
        y: 96
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: "#18FFFF"
        font.pixelSize: 56
        font.bold: true
    }
}

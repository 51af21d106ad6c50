import QtQuick

// The rebuy / add-on dialog: title, the price question (with the countdown after a bust), the
// warning line, the rebuys left and the confirm and cancel buttons. Its C++ class fills them.
Rectangle {
    objectName: "RebuyOrAddon"
    width: 620
    height: 460
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0.5)
    property point pivot: Qt.point(0.5, 0.5)

    Text {
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        color: "white"
        font.pixelSize: 38
        font.bold: true
    }
    Text {
        objectName: "Message"
        x: 40
        y: 110
        width: 540
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        color: "white"
        font.pixelSize: 30
    }
    Row {
        objectName: "RebuyTimesRow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        spacing: 10
        Text {
            text: "剩余重购"
            color: "#B0BEC5"
            font.pixelSize: 26
        }
        Text {
            objectName: "RebuyTimes"
            color: "#FFD028"
            font.pixelSize: 26
        }
    }
    Text {
        objectName: "CueText"
        x: 40
        y: 270
        width: 540
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.RichText
        color: "#B0BEC5"
        font.pixelSize: 24
    }
    MouseArea {
        objectName: "Exit"
        x: 40
        y: 350
        width: 250
        height: 76
        Rectangle {
            anchors.fill: parent
            radius: 38
            color: "#455A64"
        }
        Text {
            anchors.centerIn: parent
            text: "取消"
            color: "white"
            font.pixelSize: 32
        }
    }
    MouseArea {
        objectName: "Enter"
        x: 330
        y: 350
        width: 250
        height: 76
        Rectangle {
            anchors.fill: parent
            radius: 38
            color: "#2196F3"
        }
        Text {
            objectName: "EnterText"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 32
        }
    }
}

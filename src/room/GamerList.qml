import QtQuick
import QtQuick.Controls

// The owner's players list: a scrolling column of rows (GamerListObj.qml) that its C++ class
// fills from the server's answer, and the note shown when nobody has been in.
Rectangle {
    objectName: "GamerList"
    width: 690
    height: 1040
    color: "#263238"
    radius: 16

    Text {
        x: 40
        y: 30
        text: "玩家列表"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Button {
        objectName: "CloseButton"
        x: parent.width - 100
        y: 14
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
    // The three limit columns' titles, over the rows' icons.
    Row {
        x: 414
        y: 84
        spacing: 20
        Repeater {
            model: ["进入", "入座", "发言"]
            Text {
                required property string modelData
                width: 60
                text: modelData
                color: "#B0BEC5"
                font.pixelSize: 22
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Flickable {
        x: 30
        y: 120
        width: 630
        height: parent.height - 150
        clip: true
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            objectName: "Content"
            width: 630
            spacing: 12
        }
    }
    Text {
        objectName: "NoneText"
        anchors.centerIn: parent
        text: "暂无玩家"
        color: "#90A4AE"
        font.pixelSize: 30
    }
}

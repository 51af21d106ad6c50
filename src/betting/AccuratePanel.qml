import QtQuick

// The precise-raise keypad, over the left part of the action panel's lower band (the
// shortcut row and the fold and call buttons) while an amount is typed; the raise area's
// confirm and cancel stay beside it. Its C++ class sets the entry's text and colour.
Item {
    objectName: "AccuratePanel"
    x: 10
    y: 156
    width: 530
    height: 194

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#F2212121"
        border.color: "#18FFFF"
        border.width: 2
    }
    Text {
        objectName: "InputText"
        x: 20
        y: 6
        width: 490
        height: 50
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 34
        font.bold: true
    }
    Grid {
        x: 12
        y: 60
        columns: 6
        spacing: 6
        Repeater {
            model: [1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 0, -2]
            MouseArea {
                required property int modelData
                property int digit: modelData
                objectName: modelData >= 0 ? "Digit" : (modelData === -1 ? "Delete" : "Close")
                width: 79
                height: 60
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: parent.digit >= 0 ? "#424242" : "#616161"
                }
                Text {
                    anchors.centerIn: parent
                    text: parent.digit >= 0 ? String(parent.digit) : (parent.digit === -1 ? "删除" : "关闭")
                    color: "white"
                    font.pixelSize: parent.digit >= 0 ? 34 : 26
                }
            }
        }
    }
}

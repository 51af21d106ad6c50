import QtQuick
import QtQuick.Controls

// A labelled on/off switch of the table's pages: the label at the left in white, a round
// knob in a pill at the right, in `onColor` when on.
Switch {
    id: row
    objectName: "SwitchRow"
    property color onColor: "#00BFA5"
    property int fontSize: 28
    width: 300
    height: 64
    indicator: Rectangle {
        x: row.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 44
        radius: 22
        color: row.checked ? row.onColor : "#546E7A"
        Rectangle {
            x: row.checked ? parent.width - width - 4 : 4
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: "white"
        }
    }
    contentItem: Text {
        text: row.text
        color: "white"
        font.pixelSize: row.fontSize
        verticalAlignment: Text.AlignVCenter
    }
}

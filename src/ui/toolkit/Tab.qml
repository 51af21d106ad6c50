import QtQuick
import QtQuick.Controls

// One tab of a TabView; C++ sets its text. Readable on the dark pages it heads: the chosen
// tab in white over a cyan bar, the others dimmed.
TabButton {
    id: tab
    objectName: "Tab"
    implicitHeight: 80
    font.pixelSize: 30
    contentItem: Text {
        text: tab.text
        font: tab.font
        color: tab.checked ? "white" : "#90A4AE"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: "#263238"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 4
            color: "#18FFFF"
            visible: tab.checked
        }
    }
}

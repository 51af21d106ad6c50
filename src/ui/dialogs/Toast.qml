import QtQuick

// One toast; C++ sets its colours, font size and text.
Rectangle {
    objectName: "Toast"
    radius: 8
    width: Math.min(text.implicitWidth + 64, 690)
    height: text.implicitHeight + 36

    Text {
        id: text
        objectName: "Text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 626)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}

import QtQuick

// One toast; C++ sets its colours, font size, text and the text's width.
Rectangle {
    objectName: "Toast"
    radius: 8
    // Centred in the stack, whatever the widths of the others.
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: text.width + 64
    height: text.implicitHeight + 24
    // The widest line before the text wraps (the panel then fills the window less a margin).
    property real textWidth: 626

    Text {
        id: text
        objectName: "Text"
        anchors.centerIn: parent
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}

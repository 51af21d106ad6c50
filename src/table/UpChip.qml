import QtQuick

// A bet stack in front of a seat: a chip and the amount of the seat's bet this round.
Item {
    objectName: "UpChip"
    width: 40
    height: 40
    // The amount reads on the chip's far side from the seat: C++ mirrors the stack of a seat
    // on the right, whose avatar would otherwise stand behind the amount.
    property bool mirrored: false
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    Image {
        objectName: "Chip"
        anchors.fill: parent
    }
    Text {
        objectName: "TextNumber"
        anchors.left: parent.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        color: "#FFD54F"
        font.pixelSize: 26
        font.bold: true
        style: Text.Outline
        styleColor: "#80000000"
    }
}

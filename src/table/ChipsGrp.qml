import QtQuick

// One pot: five chips and the pot's amount on a rounded plate. The chips stand close so
// that the amount gets most of the plate: with many pots the plates shrink, and the amount
// must stay readable.
Item {
    objectName: "ChipsGrp"
    width: 108
    height: 36

    Image {
        objectName: "PotBg"
        anchors.fill: parent
        source: "qrc:/brivane/assets/table/pot_bg.png"
    }
    Image { objectName: "Chips"; x: 3; y: 9; width: 20; height: 20; source: "qrc:/brivane/assets/chips/chip_5.png" }
    Image { objectName: "Chips"; x: 5; y: 7; width: 20; height: 20; source: "qrc:/brivane/assets/chips/chip_25.png" }
    Image { objectName: "Chips"; x: 7; y: 9; width: 20; height: 20; source: "qrc:/brivane/assets/chips/chip_100.png" }
    Image { objectName: "Chips"; x: 9; y: 7; width: 20; height: 20; source: "qrc:/brivane/assets/chips/chip_500.png" }
    Image { objectName: "Chips"; x: 11; y: 9; width: 20; height: 20; source: "qrc:/brivane/assets/chips/chip_1000.png" }
    Text {
        objectName: "PotText"
        x: 33
        width: 72
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: "white"
        font.bold: true
    }
}

import QtQuick

// One pot: five chips and the pot's amount on a rounded plate.
Item {
    objectName: "ChipsGrp"
    width: 112
    height: 36

    Image {
        objectName: "PotBg"
        anchors.fill: parent
        source: "qrc:/brivane/assets/table/pot_bg.svg"
    }
    Image { objectName: "Chips"; x: 4; y: 5; width: 26; height: 26; source: "qrc:/brivane/assets/chips/chip_5.svg" }
    Image { objectName: "Chips"; x: 7; y: 3; width: 26; height: 26; source: "qrc:/brivane/assets/chips/chip_25.svg" }
    Image { objectName: "Chips"; x: 10; y: 5; width: 26; height: 26; source: "qrc:/brivane/assets/chips/chip_100.svg" }
    Image { objectName: "Chips"; x: 13; y: 3; width: 26; height: 26; source: "qrc:/brivane/assets/chips/chip_500.svg" }
    Image { objectName: "Chips"; x: 16; y: 5; width: 26; height: 26; source: "qrc:/brivane/assets/chips/chip_1000.svg" }
    Text {
        objectName: "PotText"
        x: 46
        width: 62
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: "white"
        font.pixelSize: 22
        font.bold: true
    }
}

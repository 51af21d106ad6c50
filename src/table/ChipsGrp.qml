import QtQuick

// One pot: five chips and the pot's amount on a rounded plate.
Item {
    objectName: "ChipsGrp"
    width: 190
    height: 48

    Image {
        objectName: "PotBg"
        anchors.fill: parent
        source: "qrc:/brivane/assets/table/pot_bg.svg"
    }
    Image { objectName: "Chips"; x: 6; y: 6; width: 36; height: 36; source: "qrc:/brivane/assets/chips/chip_5.svg" }
    Image { objectName: "Chips"; x: 12; y: 4; width: 36; height: 36; source: "qrc:/brivane/assets/chips/chip_25.svg" }
    Image { objectName: "Chips"; x: 18; y: 6; width: 36; height: 36; source: "qrc:/brivane/assets/chips/chip_100.svg" }
    Image { objectName: "Chips"; x: 24; y: 4; width: 36; height: 36; source: "qrc:/brivane/assets/chips/chip_500.svg" }
    Image { objectName: "Chips"; x: 30; y: 6; width: 36; height: 36; source: "qrc:/brivane/assets/chips/chip_1000.svg" }
    Text {
        objectName: "PotText"
        x: 76
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: 28
        font.bold: true
    }
}

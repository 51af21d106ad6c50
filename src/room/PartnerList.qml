import QtQuick
import QtQuick.Controls

// The partner check: the seated players to choose two from, in rows of three, the check's
// price and the button that shows the figures. Its C++ class sets the height for the rows.
Rectangle {
    objectName: "PartnerList"
    width: 690
    height: 420
    color: "#263238"
    radius: 16

    Text {
        x: 40
        y: 30
        text: "同桌数据"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Text {
        x: 40
        y: 86
        text: "选择两位玩家，查看他们同桌的战绩"
        color: "#B0BEC5"
        font.pixelSize: 24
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
    Grid {
        objectName: "ToggleList"
        x: 45
        y: 150
        columns: 3
        columnSpacing: 20
        rowSpacing: 40
    }
    Row {
        x: 40
        y: parent.height - 220
        spacing: 8
        Text { text: "查看费用"; color: "#B0BEC5"; font.pixelSize: 28 }
        Text { objectName: "Text_CheckFee"; color: "#FFCA28"; font.pixelSize: 28 }
        Text { text: "金币"; color: "#B0BEC5"; font.pixelSize: 28 }
    }
    Button {
        objectName: "EnterBtn"
        x: (parent.width - width) / 2
        y: parent.height - 150
        width: 420
        height: 100
        flat: true
        background: Rectangle {
            objectName: "Frame"
            radius: 50
        }
        Text {
            objectName: "Label"
            // Left of the price, which shows until the server says the pair is paid for.
            x: 40
            y: 20
            width: 200
            height: 60
            text: "查看数据"
            color: "#263238"
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // The price beside the label while the pair is not paid for.
        Row {
            objectName: "PriceTag"
            x: 250
            y: 30
            height: 40
            spacing: 8
            Rectangle {
                width: 36; height: 36; radius: 18; color: "#FFCA28"
                border.width: 2; border.color: "#263238"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text { objectName: "Price"; color: "#263238"; font.pixelSize: 30; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}

import QtQuick
import QtQuick.Controls

// The figures of two players who shared tables: a slot per player, then three lines of
// figures, which its C++ class fills.
Rectangle {
    objectName: "PartnerData"
    width: 690
    height: 720
    color: "#263238"
    radius: 16

    component PartnerSlot: Item {
        width: 280
        height: 260
        Item {
            objectName: "Avatar"
            x: 78
            y: 0
            width: 124
            height: 124
        }
        Text {
            objectName: "Name"
            y: 140
            width: 280
            color: "white"
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text { y: 190; width: 130; text: "总手数"; color: "#B0BEC5"; font.pixelSize: 26; horizontalAlignment: Text.AlignRight }
        Text { objectName: "Count"; x: 150; y: 190; width: 130; color: "#18FFFF"; font.pixelSize: 26 }
    }

    Text {
        x: 40
        y: 30
        text: "同桌数据"
        color: "white"
        font.pixelSize: 36
        font.bold: true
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
    Row {
        x: 45
        y: 120
        spacing: 40
        PartnerSlot { objectName: "Partners" }
        PartnerSlot { objectName: "Partners" }
    }
    Column {
        x: 40
        y: 420
        spacing: 30
        Text { objectName: "Text_RecentRoomCount"; width: 610; color: "white"; font.pixelSize: 30 }
        Text { objectName: "Text_RecentRoomProfit"; width: 610; color: "white"; font.pixelSize: 30 }
        Text { objectName: "Text_TotalRoomProfit"; width: 610; color: "white"; font.pixelSize: 30 }
    }
}

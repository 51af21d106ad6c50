import QtQuick
import QtQuick.Controls

// The early cash-out's result: the player's picture, the chips bought in and the result in
// its gain or loss colour, which its C++ class sets.
Rectangle {
    objectName: "OffScore"
    width: 600
    height: 620
    color: "#263238"
    radius: 16

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        text: "提前结算"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Item {
        objectName: "Avt"
        x: (parent.width - width) / 2
        y: 110
        width: 124
        height: 124
    }
    Grid {
        x: 110
        y: 280
        columns: 2
        rowSpacing: 24
        columnSpacing: 40
        Text { text: "带入"; color: "#B0BEC5"; font.pixelSize: 32 }
        Text { objectName: "TakeCoinText"; width: 220; color: "white"; font.pixelSize: 32 }
        Text { text: "盈亏"; color: "#B0BEC5"; font.pixelSize: 32 }
        Text { objectName: "ProfitText"; width: 220; font.pixelSize: 32 }
    }
    Button {
        objectName: "ConfirmButton"
        x: (parent.width - width) / 2
        y: 470
        width: 360
        height: 100
        background: Rectangle { color: "#00BCD4"; radius: 50 }
        contentItem: Text {
            text: "确定"
            color: "white"
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}

import QtQuick
import QtQuick.Controls

// The owner's settings: the buy-in range on one track of two sliders, extra time, ante, turn
// countdown, four switches, the owner's coins and the save button. Its C++ class sets every
// value, the ante labels and the colours of the buy-in track.
Rectangle {
    objectName: "OwnerPanel"
    width: 750
    height: 1120
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    component Caption: Text {
        x: 40
        color: "#B0BEC5"
        font.pixelSize: 28
    }
    component Value: Text {
        x: 560
        width: 150
        horizontalAlignment: Text.AlignRight
        color: "white"
        font.pixelSize: 28
    }
    component StepSlider: Slider {
        x: 40
        width: 670
        height: 60
        from: 0
        stepSize: 1
        snapMode: Slider.SnapAlways
    }
    component Switch2: Switch {
        width: 320
        height: 70
        font.pixelSize: 28
        palette.windowText: "white"
    }
    // One of the two buy-in sliders: its own track and fill, which the class hides or colours.
    component RangeSlider1: Slider {
        id: range
        x: 40
        y: 190
        width: 670
        height: 60
        from: 1
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        background: Rectangle {
            objectName: "Background"
            x: range.leftPadding
            y: range.topPadding + range.availableHeight / 2 - 4
            width: range.availableWidth
            height: 8
            radius: 4
            color: "#546E7A"
            Rectangle {
                objectName: "Fill"
                width: range.visualPosition * parent.width
                height: 8
                radius: 4
            }
        }
    }

    Text {
        x: 40
        y: 30
        text: "房间设置"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }
    Button {
        objectName: "CloseButton"
        x: parent.width - 110
        y: 10
        width: 90
        height: 90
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

    Caption { y: 130; text: "带入倍数(×100BB)" }
    Text { objectName: "MSliderNum2"; x: 520; y: 130; color: "white"; font.pixelSize: 28 }
    Text { x: 570; y: 130; text: "—"; color: "white"; font.pixelSize: 28 }
    Text { objectName: "MSliderNum1"; x: 620; y: 130; color: "white"; font.pixelSize: 28 }
    RangeSlider1 { objectName: "MultipleSlider1" }
    RangeSlider1 { objectName: "MultipleSlider2" }

    Caption { y: 280; text: "前注" }
    Value { objectName: "ASliderNum"; y: 280 }
    StepSlider { objectName: "AnteSlider"; y: 320 }
    Row {
        objectName: "AnteSuperscript"
        x: 40
        y: 380
        width: 670
        height: 42
        spacing: 0
    }

    Caption { y: 440; text: "思考时间" }
    Value { objectName: "T_cNum"; y: 440 }
    StepSlider { objectName: "Turn_countdownSlider"; y: 480; to: 3 }

    Caption { y: 570; text: "延长时间" }
    Value { objectName: "ETSliderNum"; y: 570 }
    StepSlider { objectName: "ExtendTimeSlider"; y: 610; to: 9 }
    Caption { y: 680; text: "花费金币" }
    Text { objectName: "CostCoins"; x: 180; y: 680; color: "#FAD028"; font.pixelSize: 28 }
    Caption { x: 380; y: 680; text: "我的金币" }
    Text { objectName: "MyCoins"; x: 520; y: 680; color: "#FAD028"; font.pixelSize: 28 }

    Grid {
        x: 40
        y: 750
        columns: 2
        rowSpacing: 10
        columnSpacing: 30
        Switch2 { objectName: "Need_auditToggle"; text: "带入审核" }
        Switch2 { objectName: "StraddleToggle"; text: "强制盲注" }
        Switch2 { objectName: "OffScoreToggle"; text: "提前结算" }
        Switch2 { objectName: "Need_enterAuditToggle"; text: "入局审核" }
    }

    Button {
        objectName: "SaveButton"
        x: 175
        y: 960
        width: 400
        height: 100
        background: Rectangle { color: parent.enabled ? "#00BCD4" : "#546E7A"; radius: 50 }
        contentItem: Text {
            text: "保存"
            color: "white"
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}

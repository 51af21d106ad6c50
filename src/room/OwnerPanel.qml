import QtQuick
import QtQuick.Controls
import "../ui/widgets"

// The owner's settings: the buy-in range on one track with two handles, extra time, ante,
// turn countdown, four switches, the owner's coins and the save button. Its C++ class sets
// every value and the ante labels.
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
    // Drawn as the buy-in range is: grey track, cyan up to the handle, the same handle.
    component StepSlider: Slider {
        id: step
        x: 40
        width: 670
        height: 60
        leftPadding: 26
        rightPadding: 26
        from: 0
        stepSize: 1
        snapMode: Slider.SnapAlways
        background: Rectangle {
            y: step.topPadding + step.availableHeight / 2 - 4
            width: step.width
            height: 8
            radius: 4
            color: "#A7A9AE"
            Rectangle {
                width: step.leftPadding + step.visualPosition * step.availableWidth
                height: 8
                radius: 4
                color: "#18FFFF"
            }
        }
        handle: Thumb {
            objectName: "Handle"
            x: step.leftPadding + step.visualPosition * step.availableWidth - width / 2
            y: step.topPadding + (step.availableHeight - height) / 2
        }
    }
    // A handle of the buy-in range.
    component Thumb: Rectangle {
        width: 52
        height: 52
        radius: 26
        color: "white"
        border.width: 3
        border.color: "#18FFFF"
    }
    component Switch2: SwitchRow {
        width: 300
        height: 70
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
    // The buy-in multiples: the finger takes the handle nearest to it.
    RangeSlider {
        id: range
        objectName: "MultipleSlider"
        x: 40
        y: 190
        width: 670
        height: 60
        from: 1
        to: 10
        stepSize: 1
        snapMode: RangeSlider.SnapAlways
        background: Rectangle {
            x: range.leftPadding
            y: range.topPadding + range.availableHeight / 2 - 4
            width: range.availableWidth
            height: 8
            radius: 4
            color: "#A7A9AE"
            Rectangle {
                x: range.first.visualPosition * parent.width
                width: (range.second.visualPosition - range.first.visualPosition) * parent.width
                height: 8
                radius: 4
                color: "#18FFFF"
            }
        }
        first.handle: Thumb {
            objectName: "LowHandle"
            x: range.leftPadding + range.first.visualPosition * (range.availableWidth - width)
            y: range.topPadding + (range.availableHeight - height) / 2
        }
        second.handle: Thumb {
            objectName: "HighHandle"
            x: range.leftPadding + range.second.visualPosition * (range.availableWidth - width)
            y: range.topPadding + (range.availableHeight - height) / 2
        }
    }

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
        columnSpacing: 70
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

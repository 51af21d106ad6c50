import QtQuick
import QtQuick.Controls

// The paging bar of the replay and the hand list: first, previous, the position over the
// total with a slider under it, next and last.
Item {
    id: bar
    objectName: "PageBar"
    property string sliderName: "Slider"
    width: 710
    height: 120

    component StepButton: AbstractButton {
        id: step
        property string label
        width: 84
        height: 64
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: step.pressed ? "#455A64" : "#37474F"
        }
        Text {
            anchors.centerIn: parent
            text: step.label
            color: "white"
            font.pixelSize: 28
            font.bold: true
        }
    }

    StepButton {
        objectName: "Left2Start"
        label: "|◀"
        y: 4
    }
    StepButton {
        objectName: "Left"
        label: "◀"
        x: 94
        y: 4
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 8
        Text {
            objectName: "Current"
            color: "#FAD028"
            font.pixelSize: 32
            font.bold: true
        }
        Text {
            objectName: "Total"
            color: "white"
            font.pixelSize: 32
        }
    }
    StepButton {
        objectName: "Right"
        label: "▶"
        x: parent.width - 178
        y: 4
    }
    StepButton {
        objectName: "Right2End"
        label: "▶|"
        x: parent.width - 84
        y: 4
    }
    Slider {
        id: slider
        objectName: bar.sliderName
        x: 0
        y: 72
        width: parent.width
        height: 48
        leftPadding: 24
        rightPadding: 24
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 10
            radius: 5
            color: "#546E7A"
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 5
                color: "#FAD028"
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 40
            height: 40
            radius: 20
            color: "white"
            border.color: "#FAD028"
            border.width: 3
        }
    }
}

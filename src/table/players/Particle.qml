import QtQuick

// A burst of sparks while `running` is set (C++ sets it and the visibility).
Item {
    id: effect
    property bool running: false
    property color sparkColor: "#FAD028"
    width: 160
    height: 160
    visible: false

    Repeater {
        model: 8
        Rectangle {
            required property int index
            width: 10
            height: 10
            radius: 5
            color: effect.sparkColor
            x: effect.width / 2 - 5
            y: effect.height / 2 - 5
            NumberAnimation on x {
                running: effect.running
                loops: Animation.Infinite
                from: effect.width / 2 - 5
                to: effect.width / 2 - 5 + 70 * Math.cos(index * Math.PI / 4)
                duration: 600
            }
            NumberAnimation on y {
                running: effect.running
                loops: Animation.Infinite
                from: effect.height / 2 - 5
                to: effect.height / 2 - 5 + 70 * Math.sin(index * Math.PI / 4)
                duration: 600
            }
        }
    }
}

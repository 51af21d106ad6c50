import QtQuick

// A burst of sparks while `running` is set (C++ sets it and the visibility).
Item {
    id: effect
    property bool running: false
    property color sparkColor: "#FAD028"
    // How far the sparks fly from the middle, and their size.
    property real reach: 70
    property real sparkSize: 10
    width: 160
    height: 160
    visible: false

    Repeater {
        model: 8
        Rectangle {
            required property int index
            width: effect.sparkSize
            height: effect.sparkSize
            radius: effect.sparkSize / 2
            color: effect.sparkColor
            x: effect.width / 2 - effect.sparkSize / 2
            y: effect.height / 2 - effect.sparkSize / 2
            NumberAnimation on x {
                running: effect.running
                loops: Animation.Infinite
                from: effect.width / 2 - effect.sparkSize / 2
                to: effect.width / 2 - effect.sparkSize / 2 + effect.reach * Math.cos(index * Math.PI / 4)
                duration: 600
            }
            NumberAnimation on y {
                running: effect.running
                loops: Animation.Infinite
                from: effect.height / 2 - effect.sparkSize / 2
                to: effect.height / 2 - effect.sparkSize / 2 + effect.reach * Math.sin(index * Math.PI / 4)
                duration: 600
            }
        }
    }
}

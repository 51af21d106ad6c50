import QtQuick

// A burst of sparks while `running` is set (C++ sets it and the visibility). A `stepped`
// effect does not animate by itself: C++ places its sparks ("Spark", in the order of their
// directions), so they are drawn in the same repaints as whatever they go with. C++ sets
// `sparks` the first time the effect plays: a seat carries four effects, few of which ever play.
Item {
    id: effect
    property int sparks: 0
    property bool running: false
    property bool stepped: false
    property color sparkColor: "#FAD028"
    // How far the sparks fly from the middle, and their size.
    property real reach: 70
    property real sparkSize: 10
    width: 160
    height: 160
    visible: false

    Repeater {
        model: effect.sparks
        Rectangle {
            id: spark
            required property int index
            objectName: "Spark"
            width: effect.sparkSize
            height: effect.sparkSize
            radius: effect.sparkSize / 2
            color: effect.sparkColor
            // How far along its flight the spark is.
            property real flight: 0
            x: effect.width / 2 - effect.sparkSize / 2 + effect.reach * Math.cos(index * Math.PI / 4) * flight
            y: effect.height / 2 - effect.sparkSize / 2 + effect.reach * Math.sin(index * Math.PI / 4) * flight
            NumberAnimation {
                target: spark
                property: "flight"
                running: effect.running && !effect.stepped
                loops: Animation.Infinite
                from: 0
                to: 1
                duration: 600
            }
        }
    }
}

import QtQuick

// The 750 x 1334 portrait canvas, scaled to fit the window.
Item {
    id: root
    objectName: "Root"
    readonly property real canvasWidth: 750
    readonly property real canvasHeight: 1334

    Rectangle {
        anchors.fill: parent
        color: "#0b2a1c"
    }

    Item {
        id: canvas
        objectName: "Canvas"
        width: root.canvasWidth
        height: root.canvasHeight
        scale: Math.min(root.width / root.canvasWidth, root.height / root.canvasHeight)
        anchors.centerIn: parent

        Rectangle {
            objectName: "TableFelt"
            anchors.centerIn: parent
            width: 640
            height: 1080
            radius: 320
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1f7a4a" }
                GradientStop { position: 1.0; color: "#0f5132" }
            }
            border.color: "#6b3e1e"
            border.width: 24
        }
    }
}

import QtQuick

// The loading panel: a spinner and one poker tip. `txt`, when set here, replaces the tips.
Item {
    objectName: "Loading"
    width: 750
    height: 300
    property string txt

    Item {
        id: spinner
        objectName: "Spinner"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        Repeater {
            model: 8
            Rectangle {
                required property int index
                x: 42 + 36 * Math.cos(index * Math.PI / 4)
                y: 42 + 36 * Math.sin(index * Math.PI / 4)
                width: 12
                height: 12
                radius: 6
                color: "#4FC3F7"
                opacity: 0.3 + 0.7 * index / 7
            }
        }
        // Decorative; stops while the spinner is hidden (the loading screen hidden, or nothing
        // to wait for), so the table idles.
        RotationAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
        }
    }

    Text {
        objectName: "LoadingText"
        anchors.top: spinner.bottom
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 30
        color: "#B0BEC5"
    }
}

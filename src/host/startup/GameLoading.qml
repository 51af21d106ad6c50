import QtQuick
import QtQuick.Templates as T

// The loading screen: the table's background (in the chosen theme), the back button, and the
// place of the loading panel and of the tournament waiting panel.
Rectangle {
    objectName: "GameLoading"
    color: "#0D1B2A"

    Image {
        objectName: "TableBg"
        anchors.fill: parent
        opacity: 0.35
    }

    Item {
        objectName: "PanelPlace"
        anchors.fill: parent
    }

    // A bare template: a styled control here would load the whole style before the first frame.
    T.Button {
        objectName: "BackButton"
        x: 24
        y: 48
        width: 88
        height: 88
        padding: 4
        flat: true
        background: Item {}
        contentItem: Image {
            source: "image://brivane/glyphs/back.png?tint=%23ffffff"
            sourceSize.width: 64
            sourceSize.height: 64
            fillMode: Image.PreserveAspectFit
        }
    }
}

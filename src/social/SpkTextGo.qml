import QtQuick

// A speech bubble: a dark rounded box over a pointer, with a one-line window the text
// scrolls through.
Item {
    objectName: "SpkTextGo"
    width: 300
    height: 78

    Item {
        objectName: "TextCont"
        width: parent.width
        height: 62
        x: 0
        y: 0

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "#E6FFFFFF"
            border.color: "#33000000"
            border.width: 1
        }
        Item {
            objectName: "Window"
            x: 18
            y: 10
            width: parent.width - 36
            height: 42
            clip: true

            Text {
                objectName: "Text"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: 42
                color: "#263238"
                font.pixelSize: 26
            }
        }
    }
    Image {
        objectName: "Arrow"
        x: (parent.width - width) / 2
        y: 60
        width: 28
        height: 18
        source: "qrc:/brivane/assets/social/bubble_arrow.png"
    }
}

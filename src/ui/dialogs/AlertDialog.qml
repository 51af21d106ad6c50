import QtQuick
import QtQuick.Controls

// An alert dialog over a backdrop that catches every tap behind it. C++ sets the backdrop
// colour, the panel's position and width, the body, its width and the button texts, and which
// buttons show.
Rectangle {
    objectName: "AlertDialog"

    MouseArea {
        objectName: "Backdrop"
        anchors.fill: parent
    }

    Rectangle {
        objectName: "Panel"
        width: 600
        height: body.y + body.height + 150
        // How wide the panel may grow to keep a short body on one line.
        property real widest: 690
        radius: 8
        color: "#ffffff"

        Text {
            id: body
            objectName: "Body"
            x: 40
            y: 48
            width: 520
            wrapMode: Text.Wrap
            font.pixelSize: 34
            color: "#212121"
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 12

            Button {
                objectName: "Cancel"
                flat: true
                height: 84
                background: Item {}
                contentItem: Text {
                    objectName: "CancelText"
                    font.pixelSize: 32
                    color: "#757575"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Button {
                objectName: "Yes"
                flat: true
                height: 84
                background: Item {}
                contentItem: Text {
                    objectName: "YesText"
                    font.pixelSize: 32
                    color: "#2196F3"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}

import QtQuick

// An opponent's seat: the shared player base (made by C++ in BaseObject), the name, the
// best hand's banner, the face-down stack, the shown cards and the countdown ring. C++ moves
// the ring, the stack and the shown cards under the base's circle.
Item {
    objectName: "PlayerOppo"
    width: 150
    height: 170

    Item {
        objectName: "BaseObject"
        anchors.fill: parent
    }
    // The name sits on the avatar's ring; the best hand's banner takes its place at showdown.
    Text {
        objectName: "NameLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -6
        width: 132
        height: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 22
        style: Text.Outline
        styleColor: "#99000000"
    }
    Rectangle {
        objectName: "CardDescBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -8
        width: 150
        height: 32
        radius: 16
        color: "#CC000000"
        visible: false

        Text {
            objectName: "CardDesc"
            anchors.centerIn: parent
            color: "#FFD740"
            font.pixelSize: 22
            font.bold: true
        }
    }
    Item {
        objectName: "Cardfaces"
        width: 70
        height: 60

        Image {
            x: 0
            width: 40
            height: 56
            source: "qrc:/brivane/assets/cards/mini_back.svg"
        }
        Image {
            x: 10
            width: 40
            height: 56
            rotation: 8
            source: "qrc:/brivane/assets/cards/mini_back.svg"
        }
        Image {
            objectName: "OmahaCards"
            x: 20
            width: 40
            height: 56
            rotation: 16
            visible: false
            source: "qrc:/brivane/assets/cards/mini_back.svg"
        }
        Image {
            objectName: "OmahaCards"
            x: 30
            width: 40
            height: 56
            rotation: 24
            visible: false
            source: "qrc:/brivane/assets/cards/mini_back.svg"
        }
    }
    Row {
        objectName: "cardParent"
        visible: false

        Repeater {
            model: 4
            Item {
                objectName: "CardPlace"
                width: 70
                height: 96
                visible: false
            }
        }
    }
    Item {
        objectName: "CountdownSpin"
        anchors.centerIn: parent
        width: 132
        height: 132

        Particle {
            objectName: "countdownParticle"
            x: 26
            y: -74
            width: 80
            height: 80
            sparkColor: "#69F0AE"
        }
    }
}

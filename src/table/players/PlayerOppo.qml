import QtQuick

// An opponent's seat: the shared player base (made by C++ in BaseObject), the name, the
// best hand's banner, the face-down pair, the shown cards and the countdown ring. C++ places
// the pair, the cards and the banner beside the avatar by the seat's side.
Item {
    objectName: "PlayerOppo"
    width: 150
    height: 170

    Item {
        objectName: "BaseObject"
        anchors.fill: parent
    }
    // The name sits on the avatar's ring.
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
    // The best hand's name, beside the shown cards; the player's name stays above the avatar.
    Rectangle {
        objectName: "CardDescBanner"
        width: 112
        height: 28
        radius: 14
        color: "#CC000000"
        visible: false

        Text {
            objectName: "CardDesc"
            anchors.centerIn: parent
            color: "#FFD740"
            font.pixelSize: 20
            font.bold: true
        }
    }
    // Two card backs at the avatar's corner while the player is in the hand (four in omaha).
    Item {
        objectName: "Cardfaces"
        width: 56
        height: 56

        Rectangle {
            x: 4
            y: 8
            width: 30
            height: 42
            radius: 4
            rotation: -10
            color: "#174178"
            border.color: "white"
            border.width: 2
        }
        Rectangle {
            x: 20
            y: 6
            width: 30
            height: 42
            radius: 4
            rotation: 8
            color: "#174178"
            border.color: "white"
            border.width: 2
        }
        Rectangle {
            objectName: "OmahaCards"
            x: 28
            y: 4
            width: 30
            height: 42
            radius: 4
            rotation: 16
            color: "#174178"
            border.color: "white"
            border.width: 2
            visible: false
        }
        Rectangle {
            objectName: "OmahaCards"
            x: 34
            y: 2
            width: 30
            height: 42
            radius: 4
            rotation: 24
            color: "#174178"
            border.color: "white"
            border.width: 2
            visible: false
        }
    }
    // The shown cards, beside the avatar; C++ places the row by the seat's side.
    Row {
        objectName: "cardParent"
        visible: false

        Repeater {
            model: 4
            Item {
                objectName: "CardPlace"
                width: 56
                height: 77
                visible: false
            }
        }
    }
    Item {
        objectName: "CountdownSpin"
        anchors.centerIn: parent
        width: 132
        height: 132

        // A small glow at the ring's head: sparks flying further would cross the
        // neighbours' names and leave the window.
        Particle {
            objectName: "countdownParticle"
            x: 46
            y: -20
            width: 40
            height: 40
            reach: 10
            sparkSize: 6
            stepped: true
            sparkColor: "#69F0AE"
        }
    }
}

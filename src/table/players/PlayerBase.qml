import QtQuick

// The part every seated player's view shares: avatar with the turn ring, chip count, badge
// (made by C++), voice indicator, chat place, reservation countdown, away marker, winnings
// banner, rank badge and win percentage. C++ shows, hides and fills every named item.
// Pictures are loaded at the size they are drawn (times the screen's pixel ratio), so that
// a repaint copies them instead of scaling them again.
Item {
    objectName: "PlayerBase"
    width: 150
    height: 170

    Item {
        objectName: "Circle"
        anchors.centerIn: parent
        width: 124
        height: 124

        Image {
            anchors.fill: parent
            sourceSize.width: 124
            sourceSize.height: 124
            source: "qrc:/brivane/assets/seat/turn_ring_track.png"
        }
    }
    Item {
        objectName: "Avt"
        anchors.centerIn: parent
        width: 108
        height: 108

        Image {
            objectName: "Picture"
            anchors.fill: parent
            sourceSize.width: 108
            sourceSize.height: 108
            source: "qrc:/brivane/assets/seat/avatar_default.png"
        }
        Image {
            anchors.fill: parent
            sourceSize.width: 108
            sourceSize.height: 108
            source: "qrc:/brivane/assets/seat/frame.png"
        }
    }
    Image {
        objectName: "HandGo"
        anchors.centerIn: parent
        width: 64
        height: 64
        visible: false
        source: "qrc:/brivane/assets/glyphs/away.png"
    }
    // The chip count on a plate over the avatar's lower edge.
    Item {
        objectName: "ScoreArea"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 129
        width: 128
        height: 30

        Image {
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/name_plate.png"
        }
        Text {
            objectName: "ScoreLabel"
            anchors.centerIn: parent
            color: "#FFD54F"
            font.pixelSize: 22
            font.bold: true
        }
    }
    // In the chip count's place while the player's voice message plays.
    Image {
        objectName: "Volume"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 129
        width: 128
        height: 30
        visible: false
        source: "qrc:/brivane/assets/seat/voice_bar.png"
    }
    Rectangle {
        objectName: "StateArea"
        anchors.centerIn: parent
        width: 108
        height: 40
        radius: 20
        color: "#B3000000"
        visible: false

        Text {
            objectName: "StateLabel"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 24
        }
    }
    Item {
        objectName: "SpkText"
        x: 0
        y: -60
        width: 150
        height: 60
    }
    // The sparks stay under the winnings banner and the badges, which they would hide.
    Particle {
        objectName: "winParticle"
        anchors.centerIn: parent
    }
    Particle {
        objectName: "chipsParticle"
        anchors.centerIn: parent
        sparkColor: "#FFAB40"
    }
    Particle {
        objectName: "allinParticle"
        anchors.centerIn: parent
        sparkColor: "#FF3D00"
    }
    // As wide as the stack plate whose place it takes: wider, it ran onto the shown cards
    // and the pots.
    Item {
        objectName: "WinBanner"
        x: 11
        y: 0
        width: 128
        height: 44
        visible: false

        Image {
            objectName: "WinBg"
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/win_banner.png"
        }
        // A long amount shrinks to the banner's width rather than run over the neighbours.
        Text {
            objectName: "WinNumber"
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            font.pixelSize: 32
            font.bold: true
        }
    }
    Rectangle {
        objectName: "RankBadge"
        x: 25
        y: 94
        width: 100
        height: 40
        radius: 20
        color: "#B3000000"
        visible: false

        Text {
            objectName: "RankText"
            anchors.centerIn: parent
            color: "#FFD740"
            font.pixelSize: 26
        }
    }
    Item {
        objectName: "WinPercent"
        x: 35
        y: 65
        width: 80
        height: 40
        visible: false

        Rectangle {
            objectName: "Bg"
            anchors.fill: parent
            radius: 20
            color: "#868d94"
        }
        Text {
            objectName: "Text"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 24
        }
    }
}

import QtQuick

// One playing card at its design size (126 × 172). "Flip" is the part scaled during a flip;
// "FaceContent" holds everything drawn on the face.
Item {
    objectName: "Card"
    width: 126
    height: 172

    Item {
        objectName: "Flip"
        anchors.fill: parent

        Image {
            objectName: "cardBg"
            anchors.fill: parent
            sourceSize.width: 252
            sourceSize.height: 344

            Item {
                objectName: "FaceContent"
                anchors.fill: parent

                Image {
                    objectName: "NumberPic"
                    x: 10
                    y: 10
                    width: 36
                    height: 50
                    sourceSize.width: 72
                    sourceSize.height: 100
                }
                // Under the rank, on every card: the pictures of the jack, queen and king
                // carry no suit a glance could tell.
                Image {
                    objectName: "CornerSuit"
                    x: 11
                    y: 62
                    width: 30
                    height: 30
                    sourceSize.width: 60
                    sourceSize.height: 60
                }
                Image {
                    objectName: "SuitPic"
                    x: 48
                    y: 92
                    width: 68
                    height: 68
                    sourceSize.width: 136
                    sourceSize.height: 136
                }
                Image {
                    objectName: "FigurePic"
                    x: 40
                    y: 62
                    width: 80
                    height: 104
                    sourceSize.width: 160
                    sourceSize.height: 208
                }
            }
            Image {
                objectName: "darkenCover"
                anchors.fill: parent
                source: "qrc:/brivane/assets/cards/darken.png"
                sourceSize.width: 126
                sourceSize.height: 172
            }
            Image {
                objectName: "highlight"
                x: -6
                y: -6
                width: 138
                height: 184
                source: "qrc:/brivane/assets/cards/highlight.png"
                sourceSize.width: 138
                sourceSize.height: 184
            }
        }
    }
}

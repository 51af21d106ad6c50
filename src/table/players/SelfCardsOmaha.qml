import QtQuick

// The local player's 4 hole cards; pressing a card shows or hides it to the table at the
// end of the hand (its eye marks it). The cards are made by C++ inside the places.
Item {
    objectName: "SelfCardsOmaha"
    width: 464
    height: 150

    Row {
        spacing: 8

        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Image {
                objectName: "Eye"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 36
                height: 36
                z: 10
                visible: false
                source: "qrc:/brivane/assets/glyphs/smile.svg"
            }
        }
        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Image {
                objectName: "Eye"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 36
                height: 36
                z: 10
                visible: false
                source: "qrc:/brivane/assets/glyphs/smile.svg"
            }
        }
        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Image {
                objectName: "Eye"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 36
                height: 36
                z: 10
                visible: false
                source: "qrc:/brivane/assets/glyphs/smile.svg"
            }
        }
        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Image {
                objectName: "Eye"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 36
                height: 36
                z: 10
                visible: false
                source: "qrc:/brivane/assets/glyphs/smile.svg"
            }
        }
    }
}

import QtQuick

// The local player's 4 hole cards; pressing a card shows or hides it to the table at the
// end of the hand (its eye, on the card's lower part, marks it). The cards are made by C++ inside the places.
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

            Rectangle {
                objectName: "Eye"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: 72
                height: 32
                radius: 16
                color: "#FFAB40"
                z: 10
                visible: false

                Text {
                    anchors.centerIn: parent
                    text: "亮牌"
                    color: "white"
                    font.pixelSize: 20
                }
            }
        }
        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Rectangle {
                objectName: "Eye"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: 72
                height: 32
                radius: 16
                color: "#FFAB40"
                z: 10
                visible: false

                Text {
                    anchors.centerIn: parent
                    text: "亮牌"
                    color: "white"
                    font.pixelSize: 20
                }
            }
        }
        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Rectangle {
                objectName: "Eye"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: 72
                height: 32
                radius: 16
                color: "#FFAB40"
                z: 10
                visible: false

                Text {
                    anchors.centerIn: parent
                    text: "亮牌"
                    color: "white"
                    font.pixelSize: 20
                }
            }
        }
        MouseArea {
            objectName: "Container"
            width: 110
            height: 150

            Rectangle {
                objectName: "Eye"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: 72
                height: 32
                radius: 16
                color: "#FFAB40"
                z: 10
                visible: false

                Text {
                    anchors.centerIn: parent
                    text: "亮牌"
                    color: "white"
                    font.pixelSize: 20
                }
            }
        }
    }
}

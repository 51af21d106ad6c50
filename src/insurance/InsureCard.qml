import QtQuick
import QtQuick.Controls

// One out of an insurance offer: the card, which the buyer taps to insure it or not.
AbstractButton {
    objectName: "InsureCard"
    width: 54
    height: 74
    checkable: true

    Item {
        objectName: "CardPlace"
        anchors.fill: parent
    }
}

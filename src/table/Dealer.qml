import QtQuick

// The dealer button; it stands beside the dealer's seat, over the corner of the avatar's
// ring, which would otherwise cut it off.
Image {
    objectName: "Dealer"
    z: 1
    width: 40
    height: 40
    source: "qrc:/brivane/assets/table/dealer.png"
}

import QtQuick

// The dealer button; it stands beside the dealer's seat.
Image {
    objectName: "Dealer"
    width: 48
    height: 48
    source: "qrc:/brivane/assets/table/dealer.svg"
}

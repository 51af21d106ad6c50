import QtQuick
import QtQuick.Controls

// One club of the buy-in panel's club choice (two a row); choices under one list exclude
// each other.
RadioButton {
    objectName: "ClubToggle"
    width: 352
    height: 83
    font.pixelSize: 28
}

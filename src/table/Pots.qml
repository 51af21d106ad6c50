import QtQuick

// The pot area in the middle of the table: the total pot and the pots.
Item {
    objectName: "Pots"
    width: 640
    height: 88

    // C++ places the total and the pots' box by the table's size, and every pot inside it
    // (in rows, shrunk when many).
    Text {
        objectName: "TotalPot"
        color: "#CCFFFFFF"
        font.pixelSize: 26
    }
    Item {
        objectName: "PotList"
    }
}

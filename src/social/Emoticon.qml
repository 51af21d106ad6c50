import QtQuick

// A thrown emoticon: its picture, set by its class from the emoticon's number.
Item {
    objectName: "Emoticon"
    width: 120
    height: 120

    Image {
        objectName: "Picture"
        anchors.fill: parent
        sourceSize.width: 120
        sourceSize.height: 120
    }
}

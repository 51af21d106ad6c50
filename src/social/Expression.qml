import QtQuick

// A face shown over a seat: the face picture and the effect it gives off, both set by the
// class from the expression's name.
Item {
    objectName: "Expression"
    width: 120
    height: 120

    Image {
        objectName: "Face"
        anchors.fill: parent
        sourceSize.width: 120
        sourceSize.height: 120

        Image {
            objectName: "Effect"
            x: 82
            y: -6
            width: 40
            height: 40
            sourceSize.width: 40
            sourceSize.height: 40
            visible: false
        }
    }
}

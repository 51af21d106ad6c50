import QtQuick

// The drawing surface of the table view: a 750-unit-wide portrait canvas, scaled by C++ to
// the window's width, holding the three layers in drawing order.
Item {
    objectName: "Stage"

    Item {
        objectName: "Canvas"
        transformOrigin: Item.TopLeft

        Item {
            objectName: "UICanvas"
            anchors.fill: parent
        }
        Item {
            objectName: "DialogCanvas"
            anchors.fill: parent
        }
        Item {
            objectName: "MaterialCanvas"
            anchors.fill: parent

            // The root of the toasts and alert dialogs.
            Item {
                objectName: "MaterialUI"
                anchors.fill: parent

                Column {
                    objectName: "ToastStack"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 260
                    spacing: 16
                }
            }
        }
    }
}

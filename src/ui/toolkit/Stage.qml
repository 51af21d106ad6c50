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

                // Over the room's title row, above every seat at every table size: two
                // one-line toasts or one of two lines end before the top seats' names.
                Column {
                    objectName: "ToastStack"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 12
                    spacing: 8
                }
            }
        }
    }
}

import QtQuick

// The tap target given to a view that has none.
MouseArea {
    objectName: "ClickObject"
}

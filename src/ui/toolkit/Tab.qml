import QtQuick
import QtQuick.Controls

// One tab of a TabView; C++ sets its text.
TabButton {
    objectName: "Tab"
}

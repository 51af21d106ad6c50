import QtQuick

// The text of one rule page; `rules` holds the lines.
Column {
    objectName: "RuleText"
    property var rules: []
    spacing: 12
    width: 640

    Repeater {
        model: parent.rules
        Text {
            required property string modelData
            width: 640
            wrapMode: Text.Wrap
            font.pixelSize: 28
            color: "#ECEFF1"
            text: modelData
        }
    }
}

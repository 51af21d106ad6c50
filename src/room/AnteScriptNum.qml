import QtQuick

// One value label over the ante slider's steps.
Text {
    objectName: "AnteScriptNum"
    color: "#B0BEC5"
    font.pixelSize: 24
    horizontalAlignment: Text.AlignHCenter
}

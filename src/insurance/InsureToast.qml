import QtQuick

// The table's insurance notice: the insured player's picture and name and what happens to
// their insurance; while they are buying, a button to watch the panel.
Item {
    objectName: "InsureToast"
    width: 560
    height: 150
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "#E6263238"
        border.color: "#5518FFFF"
        border.width: 2
    }
    Item {
        objectName: "Avatar"
        x: 20
        y: 18
        width: 84
        height: 84
        Image {
            objectName: "Picture"
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/avatar_default.png"
            sourceSize.width: 124
            sourceSize.height: 124
            cache: false
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            anchors.fill: parent
            source: "qrc:/brivane/assets/seat/frame.png"
            sourceSize.width: 124
            sourceSize.height: 124
        }
    }
    Text {
        objectName: "NameText"
        x: 8
        y: 108
        width: 108
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 22
    }
    Text {
        objectName: "MsgText"
        x: 130
        width: 300
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: 26
        lineHeight: 1.2
    }
    MouseArea {
        objectName: "SeePage"
        x: 440
        y: 45
        width: 104
        height: 60
        Rectangle {
            anchors.fill: parent
            radius: 30
            color: "#00838F"
        }
        Text {
            anchors.centerIn: parent
            text: "查看"
            color: "white"
            font.pixelSize: 26
        }
    }
}

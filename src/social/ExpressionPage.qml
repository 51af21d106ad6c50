import QtQuick

// The expression page, sliding up from the bottom: the faces to show over one's own seat,
// then the players to throw at in a row of name chips and the fifteen emoticons in three rows.
Rectangle {
    objectName: "ExpressionPage"
    width: 750
    height: 770
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 0)
    property point pivot: Qt.point(0.5, 0)
    // The page is as tall as what it shows: the emoticons follow the rows of names in use.
    property real emoGap: 16
    property real bottomMargin: 24

    component TargetChip: MouseArea {
        property alias nameItem: label
        width: 170
        height: 64
        Rectangle {
            anchors.fill: parent
            radius: 32
            color: "#00838F"
        }
        Text {
            id: label
            objectName: "TargetName"
            anchors.fill: parent
            anchors.margins: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 26
        }
    }
    component FaceButton: MouseArea {
        width: 78
        height: 78
        Image {
            objectName: "Picture"
            anchors.fill: parent
            anchors.margins: 4
            sourceSize.width: 140
            sourceSize.height: 140
        }
    }
    component EmoButton: MouseArea {
        width: 120
        height: 120
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "#37474F"
        }
        Image {
            objectName: "Picture"
            anchors.fill: parent
            anchors.margins: 12
            sourceSize.width: 96
            sourceSize.height: 96
        }
    }

    Text {
        x: 30
        y: 20
        text: "表情"
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Row {
        objectName: "Buttons"
        x: 30
        y: 60
        spacing: 8
        FaceButton { objectName: "smile" }
        FaceButton { objectName: "laugh" }
        FaceButton { objectName: "cry" }
        FaceButton { objectName: "angry" }
        FaceButton { objectName: "cool" }
        FaceButton { objectName: "shock" }
        FaceButton { objectName: "love" }
        FaceButton { objectName: "sleepy" }
    }

    Text {
        x: 30
        y: 160
        text: "扔给"
        color: "#B0BEC5"
        font.pixelSize: 26
    }
    Text {
        objectName: "NobodyText"
        x: 30
        y: 210
        text: "桌上还没有其他玩家"
        color: "white"
        font.pixelSize: 28
    }
    Grid {
        objectName: "TargetGrid"
        x: 30
        y: 202
        columns: 4
        spacing: 12
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
        TargetChip { objectName: "Target" }
    }
    Grid {
        objectName: "EmoGrid"
        x: 30
        y: 358
        columns: 5
        spacing: 22
        rowSpacing: 14
        Repeater {
            model: 15
            EmoButton { objectName: "Emo" }
        }
    }
}

import QtQuick

// The first-run guide: pages shown one after the other, one per tap anywhere.
Item {
    objectName: "NoviceBoot"

    Repeater {
        model: [
            "向左滑动屏幕可查看牌局回顾",
            "向右滑动屏幕可查看实时战绩",
            "点击玩家头像可查看资料和发送表情"
        ]
        Item {
            id: page
            required property int index
            required property string modelData
            objectName: "Page"
            anchors.fill: parent
            visible: index === 0

            Rectangle {
                anchors.centerIn: parent
                width: 560
                height: 220
                radius: 16
                color: "#E0263238"
                border.color: "#4FC3F7"
                border.width: 2

                Text {
                    anchors.centerIn: parent
                    width: 480
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 32
                    color: "#ffffff"
                    text: page.modelData
                }
            }
        }
    }
    MouseArea {
        objectName: "Tap"
        anchors.fill: parent
    }
}

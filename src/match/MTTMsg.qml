import QtQuick
import QtQuick.Controls

// The tournament information page: four tab toggles over the overview, the prizes, the blind
// levels and the tables. The C++ class fills every text, switches the tabs' contents and
// animates the page's height.
Rectangle {
    id: page
    objectName: "MTTMsg"
    width: 720
    height: 1010
    color: "#263238"
    radius: 24
    clip: true

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
    }

    component TabToggle: AbstractButton {
        id: tab
        property string title
        width: 140
        height: 64
        checkable: true
        autoExclusive: true
        background: Rectangle {
            radius: 32
            color: tab.checked ? "#18FFFF" : "#37474F"
        }
        Text {
            objectName: "Label"
            anchors.centerIn: parent
            text: tab.title
            color: "white"
            font.pixelSize: 28
        }
    }
    component Heading: Text {
        color: "#90A4AE"
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
    }
    component Figure: Item {
        property alias title: caption.text
        property alias valueName: value.objectName
        width: 320
        height: 56
        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            color: "#B0BEC5"
            font.pixelSize: 28
        }
        Text {
            id: value
            x: 170
            width: 150
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font.pixelSize: 28
            elide: Text.ElideRight
        }
    }
    Row {
        x: 24
        y: 24
        spacing: 12
        TabToggle { objectName: "Toggles"; title: "赛事" }
        TabToggle { objectName: "Toggles"; title: "奖励" }
        TabToggle { objectName: "Toggles"; title: "盲注" }
        TabToggle { objectName: "Toggles"; title: "牌桌" }
    }

    Button {
        objectName: "CloseButton"
        x: parent.width - 96
        y: 12
        width: 86
        height: 86
        flat: true
        background: Item {}
        contentItem: Text {
            text: "✕"
            color: "#B0BEC5"
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Item {
        objectName: "P1GoParent"
        x: 40
        y: 116
        width: page.width - 80
        height: page.height - y - 24
        Text {
            objectName: "MatchName"
            width: parent.width
            color: "#FFD54F"
            font.pixelSize: 36
            font.bold: true
            elide: Text.ElideRight
        }
        Row {
            y: 64
            spacing: 8
            Text {
                objectName: "TimePassed"
                color: "white"
                font.pixelSize: 28
            }
            Text {
                text: "参赛人数"
                color: "#B0BEC5"
                font.pixelSize: 28
            }
            Text {
                objectName: "PlayerNum"
                color: "white"
                font.pixelSize: 28
            }
        }
        Text {
            objectName: "ButtomText"
            y: 112
            color: "#18FFFF"
            font.pixelSize: 26
        }
        Grid {
            y: 176
            columns: 2
            columnSpacing: 0
            rowSpacing: 4
            Figure { title: "报名费"; valueName: "EntryFee" }
            Figure { title: "涨盲时间"; valueName: "LvUpTime" }
            Figure { title: "初始筹码"; valueName: "InitalScore" }
            Figure { title: "当前牌桌"; valueName: "TableNum" }
            Figure { title: "每桌人数"; valueName: "RoomPlayerNum" }
            Figure { title: "牌桌数"; valueName: "RoomNum" }
            Figure { title: "重购次数"; valueName: "Rebuy" }
            Figure { title: "增购次数"; valueName: "AddOn" }
            Figure { title: "当前级别"; valueName: "BlindLv" }
            Figure { title: "截止级别"; valueName: "LimitLevel" }
            Figure { title: "中场休息"; valueName: "HalfBreak" }
            Figure { title: "GPS限制"; valueName: "GPSLimit" }
            Figure { title: "IP限制"; valueName: "IPLimit" }
        }
    }

    Item {
        objectName: "P2GoParent"
        x: 20
        y: 116
        width: 680
        height: page.height - y - 24
        Row {
            x: 20
            spacing: 12
            Text { text: "总奖池"; color: "#B0BEC5"; font.pixelSize: 28 }
            Text { objectName: "JackpotTotal"; color: "#FFD54F"; font.pixelSize: 28; font.bold: true }
            Item { width: 40; height: 1 }
            Text { text: "奖励人数"; color: "#B0BEC5"; font.pixelSize: 28 }
            Text { objectName: "Count"; color: "white"; font.pixelSize: 28; font.bold: true }
        }
        Heading { x: 20; y: 64; width: 180; text: "名次" }
        Heading { x: 220; y: 64; width: 440; text: "奖励" }
        MTTCellList {
            objectName: "List"
            y: 108
            width: 680
            height: parent.height - y
        }
    }

    Item {
        objectName: "P3GoParent"
        x: 20
        y: 116
        width: 680
        height: page.height - y - 24
        Heading { x: 20; width: 180; text: "级别" }
        Heading { x: 220; width: 240; text: "盲注" }
        Heading { x: 480; width: 180; text: "前注" }
        MTTCellList {
            objectName: "List"
            y: 44
            width: 680
            height: parent.height - y
        }
    }

    Item {
        objectName: "P4GoParent"
        x: 20
        y: 116
        width: 680
        height: page.height - y - 24
        Heading { x: 20; width: 180; text: "牌桌" }
        Heading { x: 220; width: 240; text: "人数" }
        Heading { x: 480; width: 180; text: "筹码范围" }
        MTTCellList {
            objectName: "List"
            y: 44
            width: 680
            height: parent.height - y
        }
    }
}

import QtQuick
import "../history"

// The tournament ranking: a recycling list of the scoreboard's typed rows, the ranking's tab row
// among them. A tap on a tab leaves the list as roomTab or top20Tab. PinnedTabs is a copy of
// the tab row that MTTScore shows under the list, its frame shortened, while the row itself is out
// of sight.
Rectangle {
    id: page
    objectName: "MTTScore"
    width: 750
    height: 1100
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 1)
    property point pivot: Qt.point(0.5, 1)

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 24
        y: 24
        text: "比赛排名"
        color: "white"
        font.pixelSize: 32
        font.bold: true
    }
    ListView {
        id: list
        objectName: "_Adapter"
        signal roomTab()
        signal top20Tab()
        x: 20
        y: 90
        width: 710
        height: 986
        clip: true
        reuseItems: true
        delegate: ScoreRow {
            required type
            required rowHeight
            required name
            required nameColor
            required total
            required score
            required scoreColor
            required dim
            required rank
            required guests
            required headCount
            required hunter
            required tabColors
            onTabTapped: (index) => index === 0 ? list.roomTab() : list.top20Tab()
        }
    }
    ScoreRow {
        objectName: "PinnedTabs"
        x: list.x
        y: list.y + 986 - height
        type: "MTTTabRow"
        rowHeight: 128
        visible: false
        onTabTapped: (index) => index === 0 ? list.roomTab() : list.top20Tab()
    }
}

import QtQuick

// One row of the scoreboard or the tournament ranking, in the view its type names; every value
// it shows comes from the row's C++ model, already formatted. A list that shows these rows marks
// the values it reads required (see ScoreCtrl.qml). The ranking's tab row reports a tap on a tab
// through tabTapped.
Item {
    id: row
    objectName: "ScoreRow"
    property string type: ""
    property int rowHeight: 0
    property string name: ""
    property color nameColor: "white"
    property string total: ""
    property string score: ""
    property color scoreColor: "white"
    property bool dim: false
    property int rank: 0
    property var guests: []
    property string headCount: ""
    property string hunter: ""
    property var tabColors: []
    signal tabTapped(int index)
    width: 710
    height: rowHeight

    Loader {
        anchors.fill: parent
        sourceComponent: ({
                "ScoreHeader": header,
                "InsuranceRow": figure,
                "Award27Row": figure,
                "PlayerRow": player,
                "RankRow": ranked,
                "MTTRankRow": ranked,
                "MTTTabRow": tabs,
                "LeaveIcon": leave,
                "GuestHeader": guestHeader
            })[row.type] || guestRow
    }

    Component {
        id: header
        Item {
            objectName: "ScoreHeader"
            Text {
                objectName: "T1"
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                color: "#B0BEC5"
                font.pixelSize: 26
            }
            Text {
                objectName: "T2"
                x: 360
                anchors.verticalCenter: parent.verticalCenter
                text: row.total
                color: "#B0BEC5"
                font.pixelSize: 26
            }
            Text {
                objectName: "T3"
                x: parent.width - width - 30
                anchors.verticalCenter: parent.verticalCenter
                text: row.score
                color: "#B0BEC5"
                font.pixelSize: 26
            }
        }
    }
    Component {
        id: figure
        Rectangle {
            objectName: row.type
            color: "#2E3B42"
            radius: 12
            Text {
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                text: row.type === "InsuranceRow" ? "保险" : "2-7奖励"
                color: "white"
                font.pixelSize: 28
            }
            Text {
                objectName: "Score"
                x: parent.width - width - 30
                anchors.verticalCenter: parent.verticalCenter
                text: row.score
                color: row.scoreColor
                font.pixelSize: 30
                font.bold: true
            }
        }
    }
    Component {
        id: player
        Item {
            objectName: "PlayerRow"
            opacity: row.dim ? 0.7 : 1
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 12
                color: "#1C272C"
                visible: row.dim
            }
            Text {
                objectName: "Name"
                x: 30
                width: 300
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                color: row.nameColor
                font.pixelSize: 28
                elide: Text.ElideRight
            }
            Text {
                objectName: "Total"
                x: 360
                anchors.verticalCenter: parent.verticalCenter
                text: row.total
                color: row.nameColor
                font.pixelSize: 28
            }
            Text {
                objectName: "Score"
                x: parent.width - width - 30
                anchors.verticalCenter: parent.verticalCenter
                text: row.score
                color: row.scoreColor
                font.pixelSize: 30
                font.bold: true
            }
        }
    }
    Component {
        id: ranked
        Item {
            objectName: row.type
            opacity: row.dim ? 0.7 : 1
            Rectangle {
                objectName: "Rank1"
                x: 30
                width: 48
                height: 48
                radius: 24
                anchors.verticalCenter: parent.verticalCenter
                visible: row.rank >= 1 && row.rank <= 3
                color: ["#FFD028", "#CFD8DC", "#D7A06B"][Math.max(0, Math.min(2, row.rank - 1))]
                Text {
                    anchors.centerIn: parent
                    text: String(row.rank)
                    color: "#263238"
                    font.pixelSize: 26
                    font.bold: true
                }
            }
            Rectangle {
                objectName: "Rank2"
                x: 30
                width: 48
                height: 48
                radius: 24
                anchors.verticalCenter: parent.verticalCenter
                visible: row.rank >= 4
                color: "#37474F"
                Text {
                    objectName: "Text"
                    anchors.centerIn: parent
                    text: String(row.rank)
                    color: "white"
                    font.pixelSize: 24
                }
            }
            Text {
                objectName: "Name"
                x: 100
                width: 360
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                color: row.nameColor
                font.pixelSize: 28
                elide: Text.ElideRight
            }
            Text {
                objectName: "Score"
                x: parent.width - width - 30
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: row.hunter !== "" ? -24 : 0
                text: row.score
                color: row.scoreColor
                font.pixelSize: 30
            }
            // A bounty tournament's rows: the bounty on the player and the players knocked out.
            Text {
                objectName: "Hunter"
                x: parent.width - width - 30
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 24
                visible: row.hunter !== ""
                text: "赏金 " + row.hunter
                color: row.scoreColor
                font.pixelSize: 24
            }
            Text {
                objectName: "HeadCount"
                x: 100
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 32
                visible: row.headCount !== ""
                text: "淘汰 " + row.headCount
                color: row.nameColor
                font.pixelSize: 22
            }
        }
    }
    Component {
        id: tabs
        Item {
            objectName: "MTTTabRow"
            component TabButton: MouseArea {
                id: tab
                property int index
                property string label
                width: 300
                height: 72
                onClicked: row.tabTapped(tab.index)
                Rectangle {
                    anchors.fill: parent
                    radius: 36
                    color: row.tabColors[tab.index] || "#383F47"
                }
                Text {
                    objectName: "Text"
                    anchors.centerIn: parent
                    text: tab.label
                    color: row.tabColors[tab.index + 2] || "white"
                    font.pixelSize: 28
                }
            }
            Row {
                anchors.centerIn: parent
                spacing: 30
                TabButton { objectName: "Room"; index: 0; label: "本桌排名" }
                TabButton { objectName: "Top20"; index: 1; label: "前20名" }
            }
        }
    }
    Component {
        id: leave
        Item {
            objectName: "LeaveIcon"
            Text {
                objectName: "Text"
                anchors.centerIn: parent
                text: row.name
                color: "#90A4AE"
                font.pixelSize: 24
            }
        }
    }
    Component {
        id: guestHeader
        Item {
            objectName: "GuestHeader"
            Text {
                objectName: "Text"
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                color: "#B0BEC5"
                font.pixelSize: 26
            }
        }
    }
    Component {
        id: guestRow
        Row {
            objectName: "GuestRow"
            x: 15
            spacing: 10
            Repeater {
                model: 4
                Item {
                    id: cell
                    property int index: 0
                    readonly property var guest: row.guests ? row.guests[index] : undefined
                    objectName: "Guest" + (index + 1)
                    width: 160
                    height: 210
                    visible: guest !== undefined
                    Image {
                        x: 20
                        y: 20
                        width: 120
                        height: 120
                        source: "qrc:/brivane/assets/seat/avatar_default.png"
                        sourceSize.width: 120
                        sourceSize.height: 120
                        opacity: cell.guest && cell.guest.inRoom ? 1 : 0.4
                    }
                    Text {
                        objectName: "Name"
                        y: 156
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.guest ? cell.guest.name : ""
                        color: "white"
                        opacity: cell.guest && cell.guest.inRoom ? 1 : 0.6
                        font.pixelSize: 24
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}

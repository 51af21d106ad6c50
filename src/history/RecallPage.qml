import QtQuick
import QtQuick.Controls

// The hand replay: the hand's badges and the save, own-hands and share controls at the top, one
// row per player of the hand, and the paging bar at the bottom.
Rectangle {
    id: page
    objectName: "RecallPage"
    width: 750
    height: 1200
    color: "#263238"
    radius: 24
    property point anchor: Qt.point(0.5, 1)
    property point pivot: Qt.point(0.5, 1)

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
    }

    component Badge: Rectangle {
        property string title
        width: 150
        height: 44
        radius: 22
        color: "#37474F"
        Text {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            text: parent.title
            color: "#B0BEC5"
            font.pixelSize: 20
        }
        Text {
            objectName: "Text"
            x: 62
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 22
            font.bold: true
        }
    }
    component Check: AbstractButton {
        id: check
        property string label
        checkable: true
        width: 150
        height: 52
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: check.checked ? "#FAD028" : "#37474F"
        }
        Text {
            anchors.centerIn: parent
            text: check.label
            color: check.checked ? "#263238" : "white"
            font.pixelSize: 24
        }
    }

    Text {
        x: 24
        y: 24
        text: "牌局回顾"
        color: "white"
        font.pixelSize: 32
        font.bold: true
    }
    Check {
        objectName: "SelfToggle"
        label: "只看自己"
        x: 220
        y: 20
    }
    Check {
        objectName: "Collect"
        label: "收藏"
        x: 380
        y: 20
    }
    AbstractButton {
        id: share
        objectName: "ShareRecord"
        x: 540
        y: 20
        width: 110
        height: 52
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: share.pressed ? "#455A64" : "#37474F"
        }
        Text {
            anchors.centerIn: parent
            text: "分享"
            color: "white"
            font.pixelSize: 24
        }
    }
    AbstractButton {
        id: close
        objectName: "Close"
        x: 666
        y: 20
        width: 60
        height: 52
        Text {
            anchors.centerIn: parent
            text: "✕"
            color: close.pressed ? "#B0BEC5" : "white"
            font.pixelSize: 32
        }
    }
    Row {
        x: 24
        y: 86
        spacing: 12
        Badge {
            objectName: "InsuranceGo"
            title: "保险"
        }
        Badge {
            objectName: "Win27Go"
            title: "2-7"
        }
    }
    Column {
        objectName: "RecallUsers"
        x: 20
        y: 144
        width: 710
    }
    PageBar {
        sliderName: "HandSlider"
        x: 20
        y: page.height - height - 24
    }
}

import QtQuick

// The recycling list of the tournament pages' rows (MTTCell).
ListView {
    objectName: "MTTCellList"
    clip: true
    reuseItems: true
    delegate: MTTCell {
        required type
        required rowHeight
        required needbg
        required t0
        required t1
        required t2
        required t1Color
        required t2Color
    }
}

import QtQuick
import QtQuick.Shapes

// The turn ring over an avatar: the drawn part of the ring is the time left; the number
// in the middle counts the seconds.
Item {
    objectName: "CircleMask"
    anchors.centerIn: parent
    width: 132
    height: 132

    Shape {
        id: ring
        objectName: "proImage"
        anchors.fill: parent
        property real fillAmount: 1
        property color color: "#69F0AE"

        ShapePath {
            strokeColor: ring.color
            strokeWidth: 8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 66
                centerY: 66
                radiusX: 60
                radiusY: 60
                startAngle: -90
                sweepAngle: 360 * ring.fillAmount
            }
        }
    }
    Text {
        objectName: "Number"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 48
        font.bold: true
    }
}

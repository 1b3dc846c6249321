pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Quibbet.Style
import Quibbet.Views

// The gallows clip, drawn in code so it is sharp at every size: a hill, then post,
// beam, brace and rope, then a cheerful figure part by part. How far each part is
// drawn comes from the clip; this only draws it, in units of a 250 × 230 picture. The
// board gives it the layer its edges are smoothed in on the GPU.
Item {
    id: root

    required property GallowsClip gallowsClip
    readonly property real u: width / 250
    readonly property var progress: gallowsClip.partProgress
    readonly property real shadowDrop: 5

    Accessible.ignored: true

    // A straight stroke from (x1, y1) towards (x2, y2), drawn as far as `progress`;
    // or its shadow, a little lower. All shadows lie under all strokes, so joints stay clean.
    component Stroke: Shape {
        id: stroke
        antialiasing: true
        property real x1
        property real y1
        property real x2
        property real y2
        property real progress
        property color color
        property real lineWidth: 12
        property bool shadow: false
        readonly property real drop: shadow ? root.shadowDrop : 0

        anchors.fill: parent
        visible: progress > 0
        ShapePath {
            strokeColor: stroke.shadow ? Theme.gallowsShadow : stroke.color
            strokeWidth: stroke.lineWidth * root.u
            fillColor: Theme.noFill
            capStyle: ShapePath.RoundCap
            startX: stroke.x1 * root.u
            startY: (stroke.y1 + stroke.drop) * root.u
            PathLine {
                x: (stroke.x1 + (stroke.x2 - stroke.x1) * stroke.progress) * root.u
                y: (stroke.y1 + stroke.drop + (stroke.y2 - stroke.y1) * stroke.progress) * root.u
            }
        }
    }

    // A round dot, for eyes, cheeks and the flower.
    component Dot: Rectangle {
        property real cx
        property real cy
        property real r
        x: (cx - r) * root.u
        y: (cy - r) * root.u
        width: 2 * r * root.u
        height: width
        radius: width / 2
    }

    // The hill: always there, also in the still of a fresh word.
    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            fillColor: Theme.hill
            strokeColor: Theme.noFill
            startX: 0
            startY: 230 * root.u
            PathQuad { x: 250 * root.u; y: 230 * root.u; controlX: 125 * root.u; controlY: 186 * root.u }
        }
        ShapePath {
            strokeColor: Theme.grass
            strokeWidth: 3 * root.u
            fillColor: Theme.noFill
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 24 * root.u
            startY: 224 * root.u
            PathLine { x: 28 * root.u; y: 216 * root.u }
            PathLine { x: 31 * root.u; y: 223 * root.u }
            PathMove { x: 104 * root.u; y: 214 * root.u }
            PathLine { x: 108 * root.u; y: 206 * root.u }
            PathLine { x: 111 * root.u; y: 213 * root.u }
            PathMove { x: 226 * root.u; y: 225 * root.u }
            PathLine { x: 229 * root.u; y: 218 * root.u }
            PathLine { x: 233 * root.u; y: 225 * root.u }
        }
    }
    Stroke { x1: 211; y1: 219; x2: 211; y2: 205; lineWidth: 3; color: Theme.grass; progress: 1 }
    Dot { cx: 211; cy: 203; r: 5; color: Theme.accent }
    Dot { cx: 211; cy: 203; r: 2; color: Theme.gallowsWood }

    // The straight parts in drawing order: post, beam, brace, rope, then (after the
    // head, which is drawn on top) body, arms and legs.
    readonly property var strokes: [
        { part: 0, x1: 62, y1: 216, x2: 62, y2: 22, width: 12, color: Theme.gallowsWood },
        { part: 1, x1: 62, y1: 22, x2: 172, y2: 22, width: 12, color: Theme.gallowsWood },
        { part: 2, x1: 62, y1: 64, x2: 104, y2: 22, width: 12, color: Theme.gallowsWood },
        { part: 3, x1: 162, y1: 26, x2: 162, y2: 58, width: 6, color: Theme.gallowsRope },
        { part: 5, x1: 162, y1: 106, x2: 162, y2: 158, width: 11, color: Theme.figure },
        { part: 6, x1: 162, y1: 122, x2: 133, y2: 144, width: 10, color: Theme.figure },
        { part: 7, x1: 162, y1: 122, x2: 191, y2: 144, width: 10, color: Theme.figure },
        { part: 8, x1: 162, y1: 158, x2: 143, y2: 196, width: 10, color: Theme.figure },
        { part: 9, x1: 162, y1: 158, x2: 181, y2: 196, width: 10, color: Theme.figure }
    ]
    component PartStroke: Stroke {
        required property var modelData
        x1: modelData.x1
        y1: modelData.y1
        x2: modelData.x2
        y2: modelData.y2
        lineWidth: modelData.width
        color: modelData.color
        progress: root.progress[modelData.part]
    }
    Repeater {
        model: root.strokes
        PartStroke { shadow: true }
    }
    Repeater {
        model: root.strokes
        PartStroke {}
    }

    // A disc that fills in like a clock hand sweeping round, as far as `progress`.
    component Disc: Shape {
        id: disc
        antialiasing: true
        property real cx
        property real cy
        property real r
        property real progress
        property color color

        anchors.fill: parent
        ShapePath {
            fillColor: disc.color
            strokeColor: Theme.noFill
            startX: disc.cx * root.u
            startY: disc.cy * root.u
            PathAngleArc {
                centerX: disc.cx * root.u
                centerY: disc.cy * root.u
                radiusX: disc.r * root.u
                radiusY: disc.r * root.u
                startAngle: -90
                sweepAngle: 360 * disc.progress
                moveToStart: false
            }
            PathLine { x: disc.cx * root.u; y: disc.cy * root.u }
        }
    }

    // The head: it sweeps round over its shadow, and its face appears once it is closed.
    Item {
        id: head
        readonly property real progress: root.progress[4]
        anchors.fill: parent
        visible: progress > 0

        Disc { cx: 162; cy: 82 + root.shadowDrop; r: 27; color: Theme.gallowsShadow; progress: head.progress }
        Disc { cx: 162; cy: 82; r: 27; color: Theme.figure; progress: head.progress }
        Disc { cx: 162; cy: 82; r: 20; color: Theme.gallowsWood; progress: head.progress }
        Item {
            anchors.fill: parent
            visible: head.progress >= 1
            Dot { cx: 154; cy: 78; r: 3; color: Theme.gallowsShadow }
            Dot { cx: 170; cy: 78; r: 3; color: Theme.gallowsShadow }
            Dot { cx: 149; cy: 88; r: 3.5; color: Theme.figure; opacity: 0.45 }
            Dot { cx: 175; cy: 88; r: 3.5; color: Theme.figure; opacity: 0.45 }
            Shape {
                anchors.fill: parent
                antialiasing: true
                visible: !root.gallowsClip.complete
                ShapePath {
                    strokeColor: Theme.gallowsShadow
                    strokeWidth: 3 * root.u
                    fillColor: Theme.noFill
                    capStyle: ShapePath.RoundCap
                    startX: 155 * root.u
                    startY: 88 * root.u
                    PathQuad { x: 169 * root.u; y: 88 * root.u; controlX: 162 * root.u; controlY: 96 * root.u }
                }
            }
            Rectangle {
                visible: root.gallowsClip.complete
                x: 158.5 * root.u
                y: 87 * root.u
                width: 7 * root.u
                height: 8 * root.u
                radius: width / 2
                color: Theme.noFill
                border.color: Theme.gallowsShadow
                border.width: 2.5 * root.u
            }
        }
    }
}

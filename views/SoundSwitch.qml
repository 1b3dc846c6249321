import QtQuick
import QtQuick.Shapes
import Quibbet

// The sound switch picture, drawn in code in units of a 200 × 100 picture: a track
// with a knob that carries a speaker. On (frame 1) the knob sits right on an amber
// track and the speaker sends out waves; off (frame 11) it sits left on a dark track
// and a coral cross stands where the waves were. The frames between come from the clip.
Item {
    id: root

    required property SoundSwitchClip switchClip
    readonly property real u: width / 200
    readonly property real t: switchClip.offness
    // The waves fade in the first half of the way, the cross is drawn in the second.
    readonly property real waves: Math.max(0, 1 - 2 * t)
    readonly property real cross: Math.max(0, 2 * t - 1)

    function mix(a, b, share) { return Qt.rgba(a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share, 1) }

    Accessible.ignored: true
    layer.enabled: true
    layer.samples: 4

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.mix(Theme.switchOnTrack, Theme.switchOffTrack, root.t)
        border.width: 4 * root.u * root.t
        border.color: Theme.switchRim
    }

    // The knob, and the speaker on it in units of a 96 × 96 glyph.
    Rectangle {
        id: knob
        readonly property real g: width / 96 * 0.82
        width: 84 * root.u
        height: width
        radius: width / 2
        x: (150 - 100 * root.t) * root.u - width / 2
        y: (root.height - height) / 2
        color: Theme.switchKnob

        Shape {
            id: glyph
            width: 96 * knob.g
            height: width
            anchors.centerIn: parent
            ShapePath {
                fillColor: Theme.switchSpeaker
                strokeColor: Theme.switchSpeaker
                strokeWidth: 6 * knob.g
                joinStyle: ShapePath.RoundJoin
                startX: 11 * knob.g; startY: 37 * knob.g
                PathLine { x: 27 * knob.g; y: 37 * knob.g }
                PathLine { x: 46 * knob.g; y: 20 * knob.g }
                PathLine { x: 46 * knob.g; y: 76 * knob.g }
                PathLine { x: 27 * knob.g; y: 59 * knob.g }
                PathLine { x: 11 * knob.g; y: 59 * knob.g }
                PathLine { x: 11 * knob.g; y: 37 * knob.g }
            }
        }
        Shape {
            anchors.fill: glyph
            visible: root.waves > 0
            opacity: root.waves
            ShapePath {
                fillColor: Theme.noFill
                strokeColor: Theme.switchWaves
                strokeWidth: 7 * knob.g
                capStyle: ShapePath.RoundCap
                startX: 58 * knob.g; startY: 36 * knob.g
                PathArc { x: 58 * knob.g; y: 60 * knob.g; radiusX: 16 * knob.g; radiusY: 16 * knob.g }
            }
            ShapePath {
                fillColor: Theme.noFill
                strokeColor: Theme.switchWaves
                strokeWidth: 7 * knob.g
                capStyle: ShapePath.RoundCap
                startX: 67 * knob.g; startY: 25 * knob.g
                PathArc { x: 67 * knob.g; y: 71 * knob.g; radiusX: 28 * knob.g; radiusY: 28 * knob.g }
            }
        }
        // The cross, its two strokes drawn one after the other.
        Shape {
            anchors.fill: glyph
            visible: root.cross > 0
            ShapePath {
                fillColor: Theme.noFill
                strokeColor: Theme.switchCross
                strokeWidth: 7 * knob.g
                capStyle: ShapePath.RoundCap
                startX: 60 * knob.g; startY: 36 * knob.g
                PathLine {
                    x: (60 + 24 * Math.min(1, 2 * root.cross)) * knob.g
                    y: (36 + 24 * Math.min(1, 2 * root.cross)) * knob.g
                }
            }
            ShapePath {
                fillColor: Theme.noFill
                strokeColor: root.cross > 0.5 ? Theme.switchCross : Theme.noFill
                strokeWidth: 7 * knob.g
                capStyle: ShapePath.RoundCap
                startX: 84 * knob.g; startY: 36 * knob.g
                PathLine {
                    x: (84 - 24 * Math.max(0, 2 * root.cross - 1)) * knob.g
                    y: (36 + 24 * Math.max(0, 2 * root.cross - 1)) * knob.g
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style
import Quibbet.Views

// The sound switch picture, in units of a 200 × 100 picture: a track with a knob
// that carries a speaker. On (frame 1) the knob sits right on an amber track and
// the speaker sends out waves; off (frame 11) it sits left on a dark track and a
// coral cross stands where the waves were. The frames between come from the clip:
// the knob slides, the track darkens, the waves fade and the cross is drawn.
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

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.mix(Theme.switchOnTrack, Theme.switchOffTrack, root.t)
        border.width: 4 * root.u * root.t
        border.color: Theme.switchRim
    }

    Rectangle {
        id: knob
        width: 84 * root.u
        height: width
        radius: width / 2
        x: (150 - 100 * root.t) * root.u - width / 2
        y: (root.height - height) / 2
        color: Theme.switchKnob

        // The speaker, in units of a 96 × 96 glyph.
        Item {
            id: glyph
            readonly property real g: width / 96
            width: knob.width * 0.82
            height: width
            anchors.centerIn: parent

            component Glyph: Image {
                anchors.fill: parent
                sourceSize.width: Math.round(width * Screen.devicePixelRatio)
                sourceSize.height: Math.round(height * Screen.devicePixelRatio)
                smooth: true
            }
            // One stroke of the cross, from (x1, y1) turned by `turn` degrees, drawn as far as `drawn`.
            component CrossStroke: Rectangle {
                id: stroke
                property real x1
                property real y1
                property real turn
                property real drawn
                readonly property real thickness: 7 * glyph.g
                visible: drawn > 0
                x: x1 * glyph.g - thickness / 2
                y: y1 * glyph.g - thickness / 2
                width: thickness + 24 * Math.SQRT2 * glyph.g * drawn
                height: thickness
                radius: thickness / 2
                color: Theme.switchCross
                antialiasing: true
                transform: Rotation { origin.x: stroke.thickness / 2; origin.y: stroke.thickness / 2; angle: stroke.turn }
            }

            Glyph { source: Theme.stretchedPicture("switch/speaker") }
            Glyph {
                source: Theme.stretchedPicture("switch/waves")
                visible: root.waves > 0
                opacity: root.waves
            }
            CrossStroke { x1: 60; y1: 36; turn: 45; drawn: Math.min(1, 2 * root.cross) }
            CrossStroke { x1: 84; y1: 36; turn: 135; drawn: Math.max(0, 2 * root.cross - 1) }
        }
    }
}

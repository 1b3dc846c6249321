pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style

// The ring around the control that has the keyboard's focus, drawn only while the
// player steers with the keyboard (never after a tap). It lies just outside the
// control, or just inside it for a control at or near the window's edge (a row, a back
// button in a corner, a key beside the edge), so no part of it is cut off. It grows
// with the screen, in proportion to the window's shorter side.
Item {
    id: ring

    // The control the ring belongs to; the ring fills it.
    required property Item control
    // Drawn inside the control's edge rather than around it.
    property bool inside: false
    property real radius: 0

    // 1 on a phone (up to 540 across), growing as the controls do on a tablet.
    readonly property real grow: Math.max(1, Math.min(ring.Window.width, ring.Window.height) / 540)
    readonly property real line: Math.max(Theme.focusRingLeastWidth, Theme.focusRingWidth * grow)
    readonly property real innerLine: Theme.focusRingInnerWidth * grow
    readonly property real outer: line + innerLine

    anchors.fill: parent
    anchors.margins: inside ? 0 : -outer
    visible: ring.control.activeFocus && KeyboardFocus.steering
    z: 1000
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: Theme.noFill
        radius: ring.radius + (ring.inside ? 0 : ring.outer)
        border.color: Theme.focusRing
        border.width: ring.line
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.line
        color: Theme.noFill
        radius: ring.radius + (ring.inside ? 0 : ring.innerLine)
        border.color: Theme.focusRingInner
        border.width: ring.innerLine
    }
}

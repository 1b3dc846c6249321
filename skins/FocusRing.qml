pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style

// The ring around the control that has the keyboard's focus, drawn only while the
// player steers with the keyboard (never after a tap). It lies just outside the
// control, or just inside it for a control that reaches the window's edge (a row).
Item {
    id: ring

    // The control the ring belongs to; the ring fills it.
    required property Item control
    // Drawn inside the control's edge rather than around it.
    property bool inside: false
    property real radius: 0

    readonly property real outer: Theme.focusRingWidth + Theme.focusRingInnerWidth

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
        border.width: Theme.focusRingWidth
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.focusRingWidth
        color: Theme.noFill
        radius: ring.radius + (ring.inside ? 0 : Theme.focusRingInnerWidth)
        border.color: Theme.focusRingInner
        border.width: Theme.focusRingInnerWidth
    }
}

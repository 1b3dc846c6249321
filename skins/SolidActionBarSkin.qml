pragma ComponentBehavior: Bound

import QtQuick

// A flat action-bar background: one rectangle across the full width, leaving a
// strip at the top and at the bottom for the bar's borders (2 real pixels at density
// class 320, 1 real pixel at every other class).
Item {
    property color chromeColor: Theme.actionBarChrome
    property real backgroundOpacity: Theme.actionBarOpacity
    property int densityClass: 160
    // One real pixel in the units the bar is drawn in.
    property real hairline: 1
    readonly property real borderSize: (densityClass === 320 ? 2 : 1) * hairline

    Rectangle {
        x: 0
        y: parent.borderSize
        width: parent.width
        height: Math.max(0, parent.height - 2 * parent.borderSize)
        color: parent.chromeColor
        opacity: parent.backgroundOpacity
    }
}

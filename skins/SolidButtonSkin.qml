pragma ComponentBehavior: Bound

import QtQuick

// A flat button background: one rounded shape over the whole control, corners of
// 15 × 15 pixels, in the chrome colour at the background opacity. No gradient, no shadow.
Rectangle {
    property color chromeColor: Theme.chrome
    property real backgroundOpacity: Theme.chromeOpacity

    radius: 7.5
    color: chromeColor
    opacity: backgroundOpacity
}

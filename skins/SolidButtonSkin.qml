pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style

// A flat button background: one rounded shape over the whole control, corners of
// 15 × 15 pixels, in the chrome colour at the background opacity. No gradient, no shadow.
// Drawn as a picture of its own size in real pixels, not as a Rectangle: the first screen
// then draws with the materials any window of text and pictures draws with, so the very
// first start (no shader cache yet) has fewer shaders to compile before it shows.
Image {
    property color chromeColor: Theme.chrome
    property real backgroundOpacity: Theme.chromeOpacity
    readonly property real radius: 7.5

    source: width > 0 && height > 0 && backgroundOpacity > 0
        ? Pictures.panel(Qt.size(Math.round(width * Screen.devicePixelRatio), Math.round(height * Screen.devicePixelRatio)),
                         radius * Screen.devicePixelRatio, chromeColor, backgroundOpacity)
        : ""
}

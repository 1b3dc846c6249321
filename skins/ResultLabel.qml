pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style

// A result screen's label: a caption and its number on two centred lines, in the
// display face, shrinking on a screen too narrow for it.
Label {
    // The caption's size, and the smallest it may shrink to.
    required property real fontSize
    required property real smallestFontSize

    color: Theme.text
    font.family: Theme.offTheDrugs
    font.pixelSize: Math.round(fontSize)
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(smallestFontSize)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    lineHeight: 0.95
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

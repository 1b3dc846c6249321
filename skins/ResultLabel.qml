pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// A result screen's label: a caption and its number on two centred lines, in the
// display face, shrinking on a screen too narrow for it.
Label {
    required property resultLayout layout

    color: Theme.text
    font.family: Theme.offTheDrugs
    font.pixelSize: Math.round(layout.labelFont)
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(layout.smallestLabelFont)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    lineHeight: 0.95
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style

// The one place for the game's look: colours, the two font faces and the skins' values.
QtObject {
    readonly property color background: "#004D40"
    readonly property color text: "#FFFFFF"
    readonly property color dimText: "#B2DFDB"
    readonly property color accent: "#FFC107"
    readonly property color chrome: "#00796B"
    readonly property real chromeOpacity: 0.85
    readonly property color actionBarChrome: "#00332B"
    readonly property real actionBarOpacity: 1.0
    readonly property color dialog: "#00695C"
    // Behind a dialog: the screen darkens, it does not turn grey.
    readonly property color scrim: "#A6000000"
    // A dialog's main answer: amber with the background's green for its word.
    readonly property color primaryChrome: accent
    readonly property color primaryText: background
    // One-line text inputs: a dark well with a light rim, the accent rim while typing.
    readonly property color inputBackground: "#00332B"
    readonly property color inputBorder: "#4DB6AC"
    // The panels that hold a score.
    // A control that is there but cannot do anything yet.
    readonly property real waitingOpacity: 0.5
    // A panel that groups what belongs together, in the chrome colour.
    readonly property real panelOpacity: 0.3
    // A list row: the line between rows and the row under a finger.
    readonly property color rowDivider: "#1AFFFFFF"
    readonly property color rowPressed: "#3380CBC4"
    readonly property color noFill: "transparent"
    // The ring around the control the keyboard is on: an amber band that stands out
    // from the background and the chrome, and a dark band inside it that stands out
    // from the light keys and the amber switch, so every control shows it clearly.
    readonly property color focusRing: accent
    readonly property color focusRingInner: actionBarChrome
    // On a phone; a focus ring grows with a larger screen from there, never thinner than the least.
    readonly property real focusRingWidth: 3
    readonly property real focusRingLeastWidth: 2
    readonly property real focusRingInnerWidth: 2

    // The gallows drawing: cream wood with dark shadows, an amber rope, a coral
    // figure on a teal hill, as in the title art.
    readonly property color gallowsWood: "#FFF3E0"
    readonly property color gallowsShadow: "#00332B"
    readonly property color gallowsRope: "#FFC107"
    readonly property color figure: "#FF7043"
    readonly property color hill: "#4DB6AC"
    readonly property color grass: "#00796B"
    // The letters of a lost word that the player did not find.
    readonly property color missedLetter: "#FF8A65"

    // The statistics chart: played in amber, won in teal, lost in coral, as on its
    // home button; faint grid lines on the panel.
    readonly property var chartColumns: [accent, hill, figure]
    readonly property color chartGrid: "#33FFFFFF"
    readonly property color chartBaseline: "#99FFFFFF"
    readonly property real notePatchOpacity: 0.85

    // The sound switch: an amber track when on, a dark well with a light rim when
    // off; a cream knob with the speaker on it, its waves when on, a coral cross when off.
    readonly property color switchOnTrack: accent
    readonly property color switchOffTrack: inputBackground
    readonly property color switchRim: inputBorder
    readonly property color switchKnob: gallowsWood
    readonly property color switchSpeaker: background
    readonly property color switchWaves: grass
    readonly property color switchCross: figure

    // The display face for headings and big letters, and the clear text face.
    readonly property string offTheDrugs: offTheDrugsFont.name
    readonly property string dr2: dr2Font.name

    readonly property FontLoader offTheDrugsFont: FontLoader { source: "qrc:/assets/fonts/ComicNeue-Bold.otf" }
    readonly property FontLoader dr2Font: FontLoader { source: "qrc:/assets/fonts/Quicksand-Medium.ttf" }

    // "myFontStyle": the second line of a list row, its size in units of the list's scale.
    readonly property string myFontStyleFamily: dr2
    readonly property real myFontStyleSize: 40

    // A picture drawn to fit its place in its own proportions (Image.PreserveAspectFit), and one
    // drawn to fill it (Image.Stretch).
    function picture(name: string): url { return Pictures.fitted(name) }
    function stretchedPicture(name: string): url { return Pictures.stretched(name) }
    // A picture drawn to fit `pixels` in its own proportions, for an Image without a sourceSize.
    function pictureOfSize(name: string, pixels: size): url { return Pictures.fitted(name, pixels) }
}

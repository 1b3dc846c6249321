pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style

// A button showing one of our pictures, with an optional text beside or below it.
// Its accessible name is its text, or what it does when it shows no text.
// Built on Qt Quick alone, so the home screen, where it is everywhere, comes up
// without loading the controls library.
Item {
    id: control

    property string picture
    property string text
    property string accessibleName: text
    property bool vertical: false
    property real pictureSize: height * 0.7
    property real fontSize: height * 0.3
    // How many lines an upright button's label may break onto, between its words, before
    // it is drawn smaller; each takes room, so the labels of a row sit alike.
    property int labelLines: 1
    property bool skinned: true
    // The main answer of a dialog, drawn to stand out from the others.
    property bool primary: false
    // Its focus ring inside its edge: a button in a corner of the window.
    property bool ringInside: false
    // Pressed and not yet released or dragged away.
    readonly property bool down: tap.pressed
    // A tap: pressed and released on the button, not dragged off it or taken by a scroll.
    signal clicked()

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Accessible.name: accessibleName
    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.clicked()

    // Tab reaches it; Enter and Space press it through the same signal as a tap.
    activeFocusOnTab: true
    Keys.onPressed: (event) => {
        event.accepted = KeyboardFocus.presses(event.key, event.modifiers, event.isAutoRepeat)
        if (event.accepted)
            control.clicked()
    }
    // Round around a bare picture (they are all round), the skin's corners otherwise.
    FocusRing {
        control: control
        inside: control.ringInside
        radius: control.skinned ? 7.5 : Math.min(control.width, control.height) / 2
    }

    SolidButtonSkin {
        anchors.fill: parent
        visible: control.skinned
        chromeColor: control.primary ? Theme.primaryChrome : Theme.chrome
        backgroundOpacity: control.down || control.primary ? 1.0 : Theme.chromeOpacity
    }

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: control.vertical ? 1 : 2
        spacing: control.text.length > 0 ? control.pictureSize * 0.25 : 0
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        Image {
            visible: control.picture.length > 0
            // Asked for once its size is known, with the size in its address: each size asked
            // for is a picture drawn, and with a separate sourceSize the first would be drawn
            // at a half-known size too.
            source: visible && width > 0 && height > 0 ? Theme.pictureOfSize(control.picture, Qt.size(
                Math.round(width * Screen.devicePixelRatio), Math.round(height * Screen.devicePixelRatio))) : ""
            width: control.pictureSize
            height: control.pictureSize
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        // The label is a picture of its text, drawn at the screen's real pixels: with the
        // panel and the picture it makes a button of one kind of material, so a first start
        // on the GPU compiles no shaders for text before the home screen shows.
        Image {
            id: label
            objectName: "label"
            readonly property real ratio: Screen.devicePixelRatio
            visible: control.text.length > 0
            // An upright button keeps its label within its width: a long one breaks onto
            // its next line, if it has one, or is drawn a little smaller; it is its lines'
            // height at the full size, so every label of a row sits alike.
            source: visible ? Pictures.label(control.text, Theme.dr2, Math.floor(Math.max(1, control.fontSize)) * ratio,
                                             control.primary, control.primary ? Theme.primaryText : Theme.text,
                                             control.vertical ? control.width * 0.92 * ratio : 0,
                                             Math.max(1, control.fontSize * 0.5) * ratio,
                                             control.vertical ? control.fontSize * 1.3 * ratio : 0,
                                             control.vertical ? control.labelLines : 1)
                            : ""
            // Its own size: Qt Quick takes a picture from a provider as drawn at the window's
            // pixel ratio, so the real pixels map one to one.
        }
    }

    // Taken as a phone's keyboard takes taps: a pointer handler gives each finger a
    // touch point of its own, so fingers on two buttons both count, in the order they
    // lift; a finger that slides off before it lifts does not press, and a scroll may
    // take it over. Holding long is still a tap.
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.ReleaseWithinBounds
        longPressThreshold: 3600
        onTapped: control.clicked()
    }
}

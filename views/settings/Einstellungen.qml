pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// The settings screen's look: the action bar and the sound switch at the top of the
// body, with its state written under it.
Page {
    id: root

    required property EinstellungenScreen view
    readonly property einstellungenLayout box: view.layout

    background: Rectangle { color: Theme.background }

    // A screen reader names the page by its title as the focus comes into it.
    Accessible.name: bar.title

    header: ActionBar {
        id: bar
        title: root.view.title
        backDescription: root.view.backDescription
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backHanlder()
    }

    // The one control not inside a Placed: it stands in the body itself, at the layout's
    // rectangle. A check box to a screen reader (a Qt 6.4 control keeps the role of its
    // type), drawn as the switch; its checked state is the stored setting, which only the
    // handler changes.
    CheckBox {
        id: _btnSoundAnAus
        objectName: "_btnSoundAnAus"
        x: root.box.soundAnAus.x
        y: root.box.soundAnAus.y
        width: root.box.soundAnAus.width
        height: root.box.soundAnAus.height
        padding: 0
        // Tab and the screen's arrival give it the focus; a tap does not.
        focusPolicy: Qt.TabFocus
        focus: true
        // A switch: its checked state is the sound, as a screen reader says it. Only the
        // control's own state, not Accessible.checked as well: with both, Qt 6.4 tells the
        // change with the state not yet changed, and Orca says nothing.
        checked: root.view.settings.soundOn
        // A tap leaves the state to the handler.
        nextCheckState: function() { return _btnSoundAnAus.checkState }
        indicator: null
        Accessible.role: Accessible.CheckBox
        Accessible.name: "Lyd"
        Accessible.onPressAction: root.view.soundAnAus_clickHandler()
        Accessible.onToggleAction: root.view.soundAnAus_clickHandler()
        onClicked: root.view.soundAnAus_clickHandler()
        // Enter and Space switch it through the same handler as a tap.
        Keys.onPressed: (event) => {
            event.accepted = KeyboardFocus.presses(event.key, event.modifiers, event.isAutoRepeat)
            if (event.accepted)
                root.view.soundAnAus_clickHandler()
        }
        FocusRing {
            control: _btnSoundAnAus
            radius: height / 2
        }
        contentItem: SoundSwitch {
            switchClip: root.view.soundAnAus
        }
        background: Item {}
    }

    Placed {
        frame: root.box.caption
        Label {
            width: parent.width
            height: parent.height
            text: root.view.caption
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: Math.max(1, root.box.captionFont)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // The switch says its state itself.
            Accessible.ignored: true
        }
    }
}

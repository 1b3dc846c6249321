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

    header: ActionBar {
        title: root.view.title
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backButton_clickHandler()
    }

    Button {
        id: _btnSoundAnAus
        objectName: "_btnSoundAnAus"
        x: root.box.soundAnAus.x
        y: root.box.soundAnAus.y
        width: root.box.soundAnAus.width
        height: root.box.soundAnAus.height
        padding: 0
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        Accessible.name: "Lyd"
        Accessible.description: root.view.soundState
        Accessible.checkable: true
        Accessible.checked: root.view.soundOn
        Accessible.onPressAction: root.view.soundAnAus_clickHandler()
        onClicked: root.view.soundAnAus_clickHandler()
        contentItem: SoundSwitch {
            switchClip: root.view.soundAnAus
        }
        background: Item {}
    }

    Label {
        x: root.box.caption.x
        y: root.box.caption.y
        width: root.box.caption.width
        height: root.box.caption.height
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

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quibbet

// The rating prompt's dialog; what each answer does is the prompt's.
Popup {
    id: dialog

    required property RatingPrompt rating
    required property ScreenMetrics metrics
    // Sized from the window's shorter side, so it fits a phone held either way.
    readonly property real u: metrics.dialogUnit

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 32 * u, 400 * u)
    modal: true
    Overlay.modal: Rectangle { color: Theme.scrim }
    // With the focus, Esc (and on Android the back key) closes it, instead of going to the
    // screens beneath or, on Android, closing the game.
    focus: true
    visible: rating.dialogVisible
    closePolicy: Popup.CloseOnEscape
    padding: 22 * u
    onClosed: if (rating.dialogVisible) rating.cancel()

    background: Rectangle { color: Theme.dialog; radius: 12 * dialog.u }

    contentItem: ColumnLayout {
        spacing: 16 * dialog.u
        // The arrows go from answer to answer, along the row and up and down it.
        Keys.onPressed: (event) => event.accepted = KeyRoutes.moveFocus(dialog.contentItem, event.key, event.modifiers)
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.rating.title
        Label {
            Layout.fillWidth: true
            text: dialog.rating.title
            color: Theme.text
            font.family: Theme.offTheDrugs
            font.pixelSize: Math.round(24 * dialog.u)
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: dialog.rating.message
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: Math.round(17 * dialog.u)
            lineHeight: 1.1
            wrapMode: Text.Wrap
        }
        // The answers at least a fingertip high; the main one, to rate, last and
        // drawn as the main one.
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8 * dialog.u
            component Answer: PictureButton {
                Layout.preferredHeight: Math.max(dialog.metrics.fingertip, 48 * dialog.u)
                Layout.preferredWidth: Math.max(Layout.preferredHeight * 1.4, implicitWidth + 28 * dialog.u)
                fontSize: Math.round(17 * dialog.u)
            }
            Answer { text: dialog.rating.laterLabel; onClicked: dialog.rating.later() }
            Answer { text: dialog.rating.declineLabel; onClicked: dialog.rating.decline() }
            // The main answer has the focus, and says what the dialog asks.
            Answer {
                text: dialog.rating.rateLabel
                primary: true
                focus: true
                Accessible.description: dialog.rating.message
                onClicked: dialog.rating.rate()
            }
        }
    }
}

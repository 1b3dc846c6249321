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

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width * 0.86, 560)
    modal: true
    // With the focus, Esc (and on Android the back key) closes it, instead of going to the
    // screens beneath or, on Android, closing the game.
    focus: true
    visible: rating.dialogVisible
    closePolicy: Popup.CloseOnEscape
    padding: width * 0.06
    onClosed: if (rating.dialogVisible) rating.cancel()

    background: Rectangle { color: Theme.dialog; radius: 12 }

    contentItem: ColumnLayout {
        spacing: dialog.width * 0.04
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.rating.title
        Label {
            Layout.fillWidth: true
            text: dialog.rating.title
            color: Theme.text
            font.family: Theme.offTheDrugs
            font.pixelSize: dialog.width * 0.08
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: dialog.rating.message
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: dialog.width * 0.055
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: dialog.width * 0.03
            component Answer: PictureButton {
                Layout.preferredHeight: dialog.width * 0.12
                Layout.preferredWidth: Math.max(dialog.width * 0.2, implicitWidth + dialog.width * 0.08)
                fontSize: dialog.width * 0.05
            }
            Answer { text: dialog.rating.laterLabel; onClicked: dialog.rating.later() }
            Answer { text: dialog.rating.declineLabel; onClicked: dialog.rating.decline() }
            // The main answer has the focus, and says what the dialog asks.
            Answer {
                text: dialog.rating.rateLabel
                focus: true
                Accessible.description: dialog.rating.message
                onClicked: dialog.rating.rate()
            }
        }
    }
}

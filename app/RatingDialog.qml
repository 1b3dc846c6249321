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
            Repeater {
                model: [
                    { label: dialog.rating.laterLabel, act: () => dialog.rating.later() },
                    { label: dialog.rating.declineLabel, act: () => dialog.rating.decline() },
                    { label: dialog.rating.rateLabel, act: () => dialog.rating.rate() }
                ]
                delegate: PictureButton {
                    required property var modelData
                    readonly property real buttonHeight: dialog.width * 0.12
                    text: modelData.label
                    Layout.preferredHeight: buttonHeight
                    Layout.preferredWidth: Math.max(buttonHeight * 1.6, implicitContentWidth + buttonHeight * 0.6)
                    fontSize: buttonHeight * 0.42
                    onClicked: modelData.act()
                }
            }
        }
    }
}

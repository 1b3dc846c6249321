pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A plain notice with one "OK" button; shown while it has a text. It closes only by
// its button or the back key, so the screen that owns the text decides when it goes.
// Sizes are in units of the screen's scale, designed at 1080 pixels wide.
Popup {
    id: notice

    property string text
    property real unit: 1
    signal accepted()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(880 * unit, parent ? parent.width * 0.92 : 880 * unit)
    modal: true
    // It takes the keys while it shows; its button has the focus. Closed, it gives the
    // focus back to the control that had it.
    focus: true
    property Item focusBefore: null
    onAboutToShow: focusBefore = notice.parent ? notice.parent.Window.activeFocusItem : null
    onClosed: if (focusBefore) focusBefore.forceActiveFocus()
    visible: text.length > 0
    closePolicy: Popup.NoAutoClose
    padding: 56 * unit

    background: Rectangle { color: Theme.dialog; radius: 24 * notice.unit }

    contentItem: ColumnLayout {
        spacing: 48 * notice.unit
        Accessible.role: Accessible.AlertMessage
        Accessible.name: notice.text
        Label {
            Layout.fillWidth: true
            text: notice.text
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: Math.max(1, 50 * notice.unit)
            lineHeight: 1.1
            wrapMode: Text.Wrap
        }
        PictureButton {
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 260 * notice.unit
            Layout.preferredHeight: 120 * notice.unit
            text: "OK"
            focus: true
            Accessible.description: notice.text
            fontSize: 52 * notice.unit
            onClicked: notice.accepted()
        }
    }
}

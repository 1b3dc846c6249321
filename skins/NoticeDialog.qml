pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quibbet.Style

// A plain notice with one "OK" button; shown while it has a text. It closes only by
// its button or the back key, so the screen that owns the text decides when it goes.
// An optional second line in small print (a file's path) breaks only after a "/".
// Its unit comes from the window's shorter side, so it fits a phone held either way.
Popup {
    id: notice

    property string text
    property string detail
    // The screen's dialog unit and its smallest touch area, in pixels.
    required property real unit
    required property real fingertip
    readonly property real u: unit
    signal accepted()

    // The detail with every break taken away but the one after each "/": a word
    // joiner between all other characters, a zero-width space after a slash.
    function slashBreaks(line) {
        let out = ""
        for (let i = 0; i < line.length; ++i) {
            out += line[i]
            if (i + 1 < line.length)
                out += line[i] === "/" ? "\u200B" : "\u2060"
        }
        return out
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 * u : 400 * u, 400 * u)
    modal: true
    Overlay.modal: Rectangle { color: Theme.scrim }
    // It takes the keys while it shows; its button has the focus. Closed, the window gives
    // the focus back to the screen.
    focus: true
    visible: text.length > 0
    closePolicy: Popup.NoAutoClose
    padding: 22 * u

    background: Rectangle { color: Theme.dialog; radius: 12 * notice.u }

    contentItem: ColumnLayout {
        spacing: 16 * notice.u
        // The arrows stay on its answer; Esc is the back key, which answers it as OK does.
        Keys.onPressed: (event) => event.accepted = KeyRoutes.moveFocus(notice.contentItem, event.key, event.modifiers)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: notice.text
        Label {
            Layout.fillWidth: true
            text: notice.text
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: Math.round(17 * notice.u)
            lineHeight: 1.1
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "noticeDetail"
            Layout.fillWidth: true
            visible: notice.detail.length > 0
            text: notice.slashBreaks(notice.detail)
            color: Theme.dimText
            font.family: Theme.dr2
            font.pixelSize: Math.round(12 * notice.u)
            wrapMode: Text.WordWrap
            clip: true
            Accessible.name: notice.detail
        }
        PictureButton {
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: Math.max(notice.fingertip, 48 * notice.u) * 1.8
            Layout.preferredHeight: Math.max(notice.fingertip, 48 * notice.u)
            text: "OK"
            primary: true
            focus: true
            Accessible.description: notice.text
            fontSize: Math.round(17 * notice.u)
            onClicked: notice.accepted()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A plain notice with one "OK" button; shown while it has a text. It closes only by
// its button or the back key, so the screen that owns the text decides when it goes.
Popup {
    id: notice

    property string text
    signal accepted()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width * 0.86, 560)
    modal: true
    visible: text.length > 0
    closePolicy: Popup.NoAutoClose
    padding: width * 0.06

    background: Rectangle { color: Theme.dialog; radius: 12 }

    contentItem: ColumnLayout {
        spacing: notice.width * 0.05
        Accessible.role: Accessible.AlertMessage
        Accessible.name: notice.text
        Label {
            Layout.fillWidth: true
            text: notice.text
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: notice.width * 0.06
            wrapMode: Text.Wrap
        }
        PictureButton {
            Layout.alignment: Qt.AlignRight
            text: "OK"
            height: notice.width * 0.12
            width: Math.max(height * 1.8, implicitContentWidth + height * 0.6)
            fontSize: height * 0.42
            onClicked: notice.accepted()
        }
    }
}

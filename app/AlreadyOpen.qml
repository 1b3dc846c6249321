pragma ComponentBehavior: Bound

import QtQuick
import Quibbet

// A start that finds the game open in a window that does not come to the front says so
// here too, since a start from the desktop's menu shows no terminal. OK closes it.
Window {
    id: window

    required property string message

    width: 420
    height: 220
    minimumWidth: 280
    minimumHeight: 160
    visible: true
    title: "Quibbet"
    color: Theme.background

    Text {
        id: said
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        text: window.message
        color: Theme.text
        font.family: Theme.dr2
        font.pixelSize: 20
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    PictureButton {
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 120
        height: 48
        text: "OK"
        fontSize: 20
        focus: true
        Keys.onReturnPressed: clicked()
        Keys.onEscapePressed: clicked()
        onClicked: window.close()
    }
}

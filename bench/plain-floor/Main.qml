import QtQuick

// One window with one line of text, the size and colour of the game's window.
Window {
    width: 540
    height: 960
    visible: true
    title: "Plain floor"
    color: "#004D40"

    Text {
        anchors.centerIn: parent
        text: "Quibbet"
        color: "white"
        font.pixelSize: 32
    }
}

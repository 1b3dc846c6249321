import QtQuick

// The floor: the least a Qt Quick window with one line of text costs, built like the game.
Window {
    width: 540
    height: 960
    visible: true
    title: "Floor"
    color: "#004D40"

    Text {
        anchors.centerIn: parent
        text: "Quibbet"
        color: "white"
        font.pixelSize: 32
    }
}

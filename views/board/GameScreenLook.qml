pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// What every game screen shows: the board, driven by the screen's round logic and
// placed by its layout, and a plain notice, in the screen's words, where there is
// no word to play.
FocusScope {
    id: root

    required property GameScreenBase view

    // The board takes the keys as soon as the screen comes (the window's screen stack
    // gives the look the focus); the focus scope keeps them with the board.

    GameBoard {
        id: gameBoard
        anchors.fill: parent
        board: root.view.board
        layout: root.view.layout
        keyboardShown: !root.view.noWordToDeal
        onKeyTapped: (letter) => root.view.pressKey(letter)
        onBackTapped: root.view.backHanlder()
    }

    Label {
        visible: root.view.noWordToDeal
        anchors.centerIn: parent
        width: parent.width * 0.8
        padding: width * 0.06
        text: root.view.noWordNotice
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.family: Theme.dr2
        font.pixelSize: Math.max(12, parent.width * 0.05)
        background: Rectangle { color: Theme.dialog; radius: 12 }
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

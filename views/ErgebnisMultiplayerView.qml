import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// The result screen's look: the score of the match in three centred labels, then
// the new-round and menu buttons.
Item {
    id: root

    required property ErgebnisMultiplayerView view
    readonly property ergebnisMultiplayerLayout box: view.layout

    component ScoreLabel: Label {
        property rect box
        x: box.x
        y: box.y
        width: box.width
        height: box.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.text
        font.family: Theme.offTheDrugs
        font.pixelSize: root.box.labelFont
        lineHeight: 0.95
        background: Rectangle {
            radius: root.box.cornerRadius
            color: Theme.chrome
            opacity: Theme.panelOpacity
        }
    }
    component ResultButton: PictureButton {
        property rect box
        x: box.x
        y: box.y
        width: box.width
        height: box.height
        pictureSize: root.box.pictureSize
        fontSize: root.box.buttonFont
    }

    ScoreLabel {
        id: lbl2
        box: root.box.lbl2
        text: root.view.lbl2Text
    }
    ScoreLabel {
        id: lbl3
        box: root.box.lbl3
        text: root.view.lbl3Text
    }
    ScoreLabel {
        id: lbl4
        box: root.box.lbl4
        text: root.view.lbl4Text
    }
    ResultButton {
        id: _btnNeueRunde
        box: root.box.btnNeueRunde
        picture: "neueRunde"
        text: "Ny runde"
        onClicked: root.view.checkCorrect2()
    }
    ResultButton {
        id: _btnMenue
        box: root.box.btnMenue
        picture: "menueBtn"
        text: "Meny"
        onClicked: root.view.checkCorrect3()
    }
}

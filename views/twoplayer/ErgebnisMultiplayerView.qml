pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style
import Quibbet.Views

// The result screen's look: the score of the match in three centred labels on one
// panel, then the new-round and menu buttons, placed as the lost screen's are.
FocusScope {
    id: root

    required property ErgebnisMultiplayerView view

    // A page to a screen reader, named by the screen's title, which it says as the screen comes.
    Accessible.role: Accessible.PageTab
    Accessible.name: root.view.title

    Repeater {
        model: root.view.layout.panels
        Placed {
            required property rect modelData
            frame: modelData
            ResultPanel {
                anchors.fill: parent
                radius: root.view.layout.panelRadius
            }
        }
    }
    Placed {
        frame: root.view.layout.lbl2
        ResultLabel {
            id: lbl2
            width: parent.width
            height: parent.height
            fontSize: root.view.layout.labelFont
            smallestFontSize: root.view.layout.smallestLabelFont
            text: root.view.lbl2Text
        }
    }
    Placed {
        frame: root.view.layout.lbl3
        ResultLabel {
            id: lbl3
            width: parent.width
            height: parent.height
            fontSize: root.view.layout.labelFont
            smallestFontSize: root.view.layout.smallestLabelFont
            text: root.view.lbl3Text
        }
    }
    Placed {
        frame: root.view.layout.lbl4
        ResultLabel {
            id: lbl4
            width: parent.width
            height: parent.height
            fontSize: root.view.layout.labelFont
            smallestFontSize: root.view.layout.smallestLabelFont
            text: root.view.lbl4Text
        }
    }
    Placed {
        frame: root.view.layout.btnNeueRunde
        PictureButton {
            id: _btnNeueRunde
            anchors.fill: parent
            pictureSize: root.view.layout.pictureSize
            fontSize: root.view.layout.buttonFont
            picture: "neueRunde"
            text: "Ny runde"
            focus: true
            // Heard with the button as the screen comes.
            Accessible.description: root.view.spokenSummary
            onClicked: root.view.checkCorrect2()
        }
    }
    Placed {
        frame: root.view.layout.btnMenue
        PictureButton {
            id: _btnMenue
            anchors.fill: parent
            pictureSize: root.view.layout.pictureSize
            fontSize: root.view.layout.buttonFont
            picture: "menueBtn"
            text: "Meny"
            onClicked: root.view.checkCorrect3()
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style
import Quibbet.Views

// The lost screen's look: the time, the words solved and the record on one panel,
// then a new round and the menu. No action bar.
FocusScope {
    id: root

    required property VerlorenView view

    // A page to a screen reader, named by the screen's title, which it says as the screen comes.
    Accessible.role: Accessible.PageTab
    Accessible.name: root.view.title

    Item {
        id: _bgContainer
        anchors.fill: parent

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
                text: root.view.lbl2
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
                text: root.view.lbl3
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
                text: root.view.lbl4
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
}

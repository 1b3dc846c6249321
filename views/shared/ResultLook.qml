pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style
import Quibbet.Views

// The look both result screens (the lost screen and the two-player result) are drawn in:
// three labels on one panel, then the new-round and menu buttons, placed where the screen's
// ResultLayout says. No action bar. A screen's own look hands it the screen's texts and
// answers its two buttons.
FocusScope {
    id: root

    // The screen's title: a page to a screen reader, which says it as the screen comes.
    required property string title
    required property resultLayout layout
    // The three labels, top to bottom.
    required property string lbl2
    required property string lbl3
    required property string lbl4
    // Heard with "Ny runde", which takes the focus as the screen comes.
    required property string spokenSummary

    signal newRoundClicked
    signal menuClicked

    Accessible.role: Accessible.PageTab
    Accessible.name: root.title

    Repeater {
        model: root.layout.panels
        Placed {
            required property rect modelData
            frame: modelData
            ResultPanel {
                anchors.fill: parent
                radius: root.layout.panelRadius
            }
        }
    }
    Placed {
        frame: root.layout.lbl2
        ResultLabel {
            id: lbl2
            width: parent.width
            height: parent.height
            fontSize: root.layout.labelFont
            smallestFontSize: root.layout.smallestLabelFont
            text: root.lbl2
        }
    }
    Placed {
        frame: root.layout.lbl3
        ResultLabel {
            id: lbl3
            width: parent.width
            height: parent.height
            fontSize: root.layout.labelFont
            smallestFontSize: root.layout.smallestLabelFont
            text: root.lbl3
        }
    }
    Placed {
        frame: root.layout.lbl4
        ResultLabel {
            id: lbl4
            width: parent.width
            height: parent.height
            fontSize: root.layout.labelFont
            smallestFontSize: root.layout.smallestLabelFont
            text: root.lbl4
        }
    }
    Placed {
        frame: root.layout.btnNeueRunde
        PictureButton {
            id: _btnNeueRunde
            anchors.fill: parent
            pictureSize: root.layout.pictureSize
            fontSize: root.layout.buttonFont
            picture: "neueRunde"
            text: "Ny runde"
            focus: true
            Accessible.description: root.spokenSummary
            onClicked: root.newRoundClicked()
        }
    }
    Placed {
        frame: root.layout.btnMenue
        PictureButton {
            id: _btnMenue
            anchors.fill: parent
            pictureSize: root.layout.pictureSize
            fontSize: root.layout.buttonFont
            picture: "menueBtn"
            text: "Meny"
            onClicked: root.menuClicked()
        }
    }
}

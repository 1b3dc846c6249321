import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// The lost screen's look: the time, the words solved and the record, then a new
// round and the menu. No action bar.
Item {
    id: root

    required property VerlorenView view

    Item {
        id: _bgContainer
        anchors.fill: parent

        component Placed: Item {
            property rect frame
            x: frame.x
            y: frame.y
            width: frame.width
            height: frame.height
        }
        component ResultLabel: Placed {
            property alias text: label.text
            Accessible.role: Accessible.StaticText
            Accessible.name: label.text
            Label {
                id: label
                anchors.fill: parent
                color: Theme.text
                font.family: Theme.offTheDrugs
                font.pixelSize: Math.max(1, root.view.labelFontSize)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, root.view.labelFontSize * 0.6)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                lineHeight: 0.95
                Accessible.ignored: true
            }
        }
        component ResultButton: PictureButton {
            property rect frame
            x: frame.x
            y: frame.y
            width: frame.width
            height: frame.height
            pictureSize: root.view.buttonPictureSize
            fontSize: root.view.buttonFontSize
        }

        Placed {
            frame: root.view.resultPanelRect
            Rectangle {
                anchors.fill: parent
                radius: 16 * root.view._scaleFaktor
                color: Theme.chrome
                opacity: Theme.panelOpacity
            }
        }
        ResultLabel {
            id: lbl2
            frame: root.view.lbl2Rect
            text: root.view.lbl2
        }
        ResultLabel {
            id: lbl3
            frame: root.view.lbl3Rect
            text: root.view.lbl3
        }
        ResultLabel {
            id: lbl4
            frame: root.view.lbl4Rect
            text: root.view.lbl4
        }
        ResultButton {
            id: _btnNeueRunde
            frame: root.view.btnNeueRundeRect
            picture: "neueRunde"
            text: "Ny runde"
            onClicked: root.view.checkCorrect2()
        }
        ResultButton {
            id: _btnMenue
            frame: root.view.btnMenueRect
            picture: "menueBtn"
            text: "Meny"
            onClicked: root.view.checkCorrect3()
        }
    }
}

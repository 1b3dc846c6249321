pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style

// The bar at the top of the list and input screens: a back button and the title.
ToolBar {
    id: bar

    // The window's density class and one real pixel in its units, for the skin's strips;
    // the screen gives the bar its height.
    required property int densityClass
    required property real hairline
    property string title
    // The back button's picture under assets/, without its extension.
    property string backPicture: "buttons/Back"
    // What the back button tells a screen reader beside its name (a screen whose only
    // control it is says what the screen shows).
    property string backDescription
    // An action of the screen's at the bar's other end (the editor's import, a list's
    // export): its picture under assets/, none without one, and what it does, as its name.
    property string actionPicture
    property string actionName
    signal backClicked()
    signal actionClicked()

    background: SolidActionBarSkin {
        densityClass: bar.densityClass
        hairline: bar.hairline
    }

    // The picture is 0.8 of the bar's height; the button around it, which takes the
    // taps, is the bar's whole height, at least a fingertip.
    PictureButton {
        id: back
        picture: bar.backPicture
        accessibleName: "Tilbake"
        skinned: false
        // The bar is the button's height and starts at the window's edge.
        ringInside: true
        // Where the focus goes when the bar takes it (a screen with nothing else to press).
        focus: true
        Accessible.description: bar.backDescription
        anchors.left: parent.left
        anchors.leftMargin: bar.height * 0.05
        anchors.verticalCenter: parent.verticalCenter
        width: bar.height
        height: width
        pictureSize: bar.height * 0.8
        onClicked: bar.backClicked()
    }
    PictureButton {
        id: action
        visible: bar.actionPicture.length > 0
        picture: bar.actionPicture
        accessibleName: bar.actionName
        skinned: false
        ringInside: true
        anchors.right: parent.right
        anchors.rightMargin: bar.height * 0.05
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? bar.height : 0
        height: bar.height
        pictureSize: bar.height * 0.8
        onClicked: bar.actionClicked()
    }
    Label {
        anchors.left: back.right
        anchors.leftMargin: bar.height * 0.15
        anchors.right: action.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.offTheDrugs
        font.pixelSize: bar.height * 0.42
    }
}

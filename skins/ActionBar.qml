pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// The bar at the top of the list and input screens: a back button and the title.
ToolBar {
    id: bar

    required property ScreenMetrics metrics
    property string title
    // The back button's picture under assets/, without its extension.
    property string backPicture: "buttons/Back"
    signal backClicked()

    height: metrics.actionBarHeight
    background: SolidActionBarSkin {
        densityClass: bar.metrics.densityClass
        hairline: bar.metrics.hairline
    }

    // The picture is 0.8 of the bar's height; the button around it, which takes the
    // taps, is the bar's whole height, at least a fingertip.
    PictureButton {
        id: back
        picture: bar.backPicture
        accessibleName: "Tilbake"
        skinned: false
        anchors.left: parent.left
        anchors.leftMargin: bar.height * 0.05
        anchors.verticalCenter: parent.verticalCenter
        width: bar.height
        height: width
        pictureSize: bar.height * 0.8
        onClicked: bar.backClicked()
    }
    Label {
        anchors.left: back.right
        anchors.leftMargin: bar.height * 0.15
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.offTheDrugs
        font.pixelSize: bar.height * 0.42
    }
}

import QtQuick
import QtQuick.Controls.Basic

// The bar at the top of the list and input screens: a back button and the title.
ToolBar {
    id: bar

    property string title
    property int densityClass: 160
    signal backClicked()

    // Screens give it ScreenMetrics' actionBarHeight.
    height: 56
    background: SolidActionBarSkin { densityClass: bar.densityClass }

    PictureButton {
        id: back
        picture: "buttons/Back"
        accessibleName: "Tilbake"
        skinned: false
        anchors.left: parent.left
        anchors.leftMargin: bar.height * 0.15
        anchors.verticalCenter: parent.verticalCenter
        width: bar.height * 0.8
        height: width
        pictureSize: width
        onClicked: bar.backClicked()
    }
    Label {
        anchors.left: back.right
        anchors.leftMargin: bar.height * 0.25
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.offTheDrugs
        font.pixelSize: bar.height * 0.42
    }
}

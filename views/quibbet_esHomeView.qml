import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// The home screen's look: title art, the five buttons as a column (portrait) or a
// row (landscape), and the maker's page at the bottom.
Item {
    id: root

    required property QuibbetEsHomeView view
    readonly property bool landscape: view.orientationState === "landscape"
    // Sizes in units of a 1080 × 1920 design, held inside the window in both orientations.
    readonly property real s: landscape ? Math.min(width / 1920, height / 1080) : Math.min(width / 1080, height / 1920)

    state: view.orientationState
    states: [
        State { name: "portrait" },
        State { name: "landscape" }
    ]

    Flickable {
        id: area
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.height)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            // Centred when everything fits; scrolled when it does not.
            y: Math.max(0, (area.height - height) / 2)
            width: parent.width
            topPadding: root.s * (root.landscape ? 40 : 110)
            bottomPadding: root.s * 60
            spacing: root.s * (root.landscape ? 50 : 90)

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Theme.picture("test")
                width: root.s * (root.landscape ? 900 : 960)
                height: width * 0.4
                sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }

            Grid {
                id: vgroup1
                anchors.horizontalCenter: parent.horizontalCenter
                columns: root.landscape ? 5 : 1
                spacing: root.s * (root.landscape ? 36 : 40)

                component HomeButton: PictureButton {
                    width: root.landscape ? root.s * 360 : root.s * 760
                    height: root.landscape ? root.s * 300 : root.s * 170
                    vertical: root.landscape
                    pictureSize: root.s * (root.landscape ? 150 : 110)
                    fontSize: root.s * 62
                }

                HomeButton {
                    text: "Spill"
                    picture: "Play"
                    visible: root.view.playAvailable
                    onClicked: root.view.button2_clickHandler()
                }
                HomeButton {
                    text: "To spillere"
                    picture: "2spieler"
                    visible: root.view.twoPlayerAvailable
                    onClicked: root.view.button6_clickHandler()
                }
                HomeButton {
                    text: "Statistikk"
                    picture: "statistik"
                    visible: root.view.statisticsAvailable
                    onClicked: root.view.button5_clickHandler()
                }
                HomeButton {
                    text: "Egne kategorier"
                    picture: "icons/eigene"
                    visible: root.view.ownCategoriesAvailable
                    onClicked: root.view.button7_clickHandler()
                }
                HomeButton {
                    text: "Innstillinger"
                    picture: "settings"
                    visible: root.view.settingsAvailable
                    onClicked: root.view.goEinstellungen_clickHandler()
                }
            }

            PictureButton {
                anchors.horizontalCenter: parent.horizontalCenter
                picture: "fb"
                accessibleName: "Besøk oss"
                skinned: false
                width: root.s * 150
                height: width
                pictureSize: width
                onClicked: root.view.fbClickHandler()
            }
        }
    }
}

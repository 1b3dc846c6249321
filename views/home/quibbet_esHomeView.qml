pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style
import Quibbet.Views

// The home screen's look: title art, the five buttons as a column (portrait) or a
// row (landscape), and the maker's page at the bottom, each where the screen's
// layout puts it. The content scrolls when it is taller than the window. The focus
// starts on the first button; Tab goes down the buttons to the maker's page.
FocusScope {
    id: root

    required property QuibbetEsHomeView view

    // A page to a screen reader, named by the screen's title, which it says as the screen comes.
    Accessible.role: Accessible.PageTab
    Accessible.name: root.view.title

    Flickable {
        id: area
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.view.layout.contentHeight
        boundsBehavior: Flickable.StopAtBounds

        Placed {
            frame: root.view.layout.titleArt
            Image {
                anchors.fill: parent
                // Asked for once its size is known, with the size in its address (as PictureButton's).
                source: width > 0 && height > 0 ? Theme.pictureOfSize(root.view.titlePicture, Qt.size(
                    Math.round(width * Screen.devicePixelRatio), Math.round(height * Screen.devicePixelRatio))) : ""
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
        }

        Item {
            id: vgroup1
            anchors.fill: parent

            component HomeButton: Placed {
                id: place
                required property int index
                property alias text: button.text
                property alias picture: button.picture
                signal clicked()
                frame: root.view.layout.buttons[index]
                PictureButton {
                    id: button
                    anchors.fill: parent
                    vertical: root.view.layout.landscape
                    pictureSize: root.view.layout.buttonPictureSize
                    fontSize: root.view.layout.buttonFont
                    labelLines: root.view.layout.buttonLabelLines
                    focus: place.index === 0
                    onClicked: place.clicked()
                }
            }

            HomeButton {
                index: 0
                text: "Spill"
                picture: "Play"
                onClicked: root.view.button2_clickHandler()
            }
            HomeButton {
                index: 1
                text: "To spillere"
                picture: "2spieler"
                onClicked: root.view.button6_clickHandler()
            }
            HomeButton {
                index: 2
                text: "Statistikk"
                picture: "statistik"
                onClicked: root.view.button5_clickHandler()
            }
            HomeButton {
                index: 3
                text: "Egne kategorier"
                picture: "icons/eigene"
                onClicked: root.view.button7_clickHandler()
            }
            HomeButton {
                index: 4
                text: "Innstillinger"
                picture: "settings"
                onClicked: root.view.goEinstellungen_clickHandler()
            }
        }

        Placed {
            frame: root.view.layout.social
            PictureButton {
                anchors.fill: parent
                picture: "fb"
                accessibleName: "Besøk oss"
                Accessible.description: "Åpner siden vår i nettleseren"
                skinned: false
                pictureSize: width
                onClicked: root.view.fbClickHandler()
            }
        }
    }

    Notice {
        unit: root.view.metrics.dialogUnit
        fingertip: root.view.metrics.fingertip
        text: root.view.noticeDialog.text
        onAccepted: root.view.noticeDialog.accept()
    }
}

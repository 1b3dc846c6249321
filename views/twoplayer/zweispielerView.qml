pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// The word entry's look: who types, the hidden input with its eye and fill count,
// and the play button, all in the part of the screen a phone's keyboard leaves free.
// Typing can start at once: the input has the focus as soon as the screen comes.
FocusScope {
    id: root

    required property ZweispielerView view
    readonly property zweispielerLayout box: view.layout

    // A page to a screen reader, named by the screen's title, which it says as the screen comes.
    Accessible.role: Accessible.PageTab
    Accessible.name: root.view.pageName

    ActionBar {
        id: bar
        width: parent.width
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        title: root.view.title
        backDescription: root.view.backDescription
        onBackClicked: root.view.backHanlder()
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Placed {
            frame: root.box.lbl1
            Label {
                id: lbl1
                width: parent.width
                height: parent.height
                text: root.view.lbl1Text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.accent
                font.family: Theme.offTheDrugs
                font.pixelSize: root.box.playerFont
            }
        }
        Placed {
            frame: root.box.lbl2
            Label {
                id: lbl2
                width: parent.width
                height: parent.height
                text: root.view.lbl2Text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.text
                font.family: Theme.dr2
                font.pixelSize: root.box.instructionFont
            }
        }

        Placed {
            frame: root.box.txti1
            InputField {
                id: txti1
                width: parent.width
                height: parent.height
                text: root.view.word
                validator: root.view.wordValidator
                // Hidden from the player who will guess; the eye shows it to the typist.
                echoMode: root.view.wordShown ? TextInput.Normal : TextInput.Password
                EnterKey.type: Qt.EnterKeyGo
                focus: true
                font.pixelSize: root.box.inputFont
                font.letterSpacing: root.box.inputFont * (root.view.wordShown ? 0.08 : 0.22)
                passwordCharacter: "\u2022"
                leftPadding: height * 0.25
                rightPadding: eye.width + height * 0.2
                Accessible.name: "Ord"
                // Whose turn it is and how full the input is, heard with it and on request.
                Accessible.description: root.view.wordDescription
                // Qt 6.4 empties the name of a field flagged as a password edit; the field stays a
                // password field by its echo mode (the word is not spoken), so only the flag is undone.
                Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false
                onTextChanged: root.view.txti1_changeHandler(text)
                onAccepted: root.view.button1_clickHandler()

                PictureButton {
                    id: eye
                    anchors.right: parent.right
                    // The picture stays where it was, drawn smaller than the button
                    // around it, which takes the taps.
                    anchors.rightMargin: parent.height * 0.5 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.max(parent.height * 0.76, root.view.metrics.fingertip)
                    width: height
                    pictureSize: parent.height * 0.76 * 0.8
                    skinned: false
                    picture: root.view.wordShown ? "buttons/eye" : "buttons/eyeClosed"
                    accessibleName: "Vis ordet"
                    // A check box to a screen reader, checked while the word shows: a button
                    // it would not say the state of.
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: root.view.wordShown
                    Accessible.onToggleAction: root.view.showButton_clickHandler()
                    onClicked: root.view.showButton_clickHandler()
                }
            }
        }

        // The limit on the left, how full the input is on the right.
        Placed {
            frame: root.box.lbl3
            Label {
                id: lbl3
                width: parent.width
                height: parent.height
                text: root.view.lbl3Text
                verticalAlignment: Text.AlignVCenter
                color: Theme.dimText
                font.family: Theme.dr2
                font.pixelSize: root.box.noteFont
            }
            Label {
                width: parent.width
                height: parent.height
                text: root.view.fillText
                Accessible.name: root.view.fillSpoken
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: root.view.full ? Theme.accent : Theme.dimText
                font.family: Theme.dr2
                font.pixelSize: root.box.noteFont
            }
        }

        Placed {
            frame: root.box.playButton
            PictureButton {
                anchors.fill: parent
                picture: "Play"
                text: "Spill ordet"
                pictureSize: root.box.pictureSize
                fontSize: root.box.buttonFont
                opacity: root.view.playable ? 1 : Theme.waitingOpacity
                onClicked: root.view.button1_clickHandler()
            }
        }
    }

    // A word too short to play is answered with the reason, each time it is tried.
    Announcer {
        id: refusal
        text: root.view.refusal
    }
    Connections {
        target: root.view
        function onRefusedAgain() { refusal.say(root.view.refusal) }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// What the editor's input screens show: the bar with the title and back button,
// the input with the save picture beside it, the word limit where a word is typed,
// and the notice line, all in the part of the screen a phone's keyboard leaves free.
// Typing can start at once: the input has the focus as soon as the screen comes.
FocusScope {
    id: root

    required property InputScreen view
    readonly property inputLayout box: view.layout

    // A page to a screen reader, named by the screen's title, which it says as the screen comes.
    Accessible.role: Accessible.PageTab
    Accessible.name: root.view.title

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
            frame: root.box.input
            InputField {
                id: input
                anchors.fill: parent
                text: root.view.text
                validator: root.view.validator
                placeholderText: root.view.inputName
                EnterKey.type: Qt.EnterKeyDone
                focus: true
                font.pixelSize: Math.max(1, root.box.inputFont)
                // Narrow enough margins that the placeholder and ten letters fit.
                leftPadding: height * 0.18
                rightPadding: height * 0.18
                Accessible.name: root.view.inputName
                onTextChanged: root.view.input_changeHandler(text)
                onAccepted: root.view.saveButton_clickHandler()
            }
        }

        Placed {
            frame: root.box.saveButton
            PictureButton {
                anchors.fill: parent
                picture: "save"
                accessibleName: "Lagre"
                skinned: false
                pictureSize: width
                onClicked: root.view.saveButton_clickHandler()
            }
        }

        Placed {
            frame: root.box.limit
            visible: root.view.wordInput
            Label {
                anchors.fill: parent
                text: root.view.limitText
                verticalAlignment: Text.AlignVCenter
                color: Theme.dimText
                font.family: Theme.dr2
                font.pixelSize: Math.max(1, root.box.noteFont)
            }
            Label {
                anchors.fill: parent
                text: root.view.fillText
                Accessible.name: root.view.fillSpoken
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: root.view.overLimit ? Theme.accent : Theme.dimText
                font.family: Theme.dr2
                font.pixelSize: Math.max(1, root.box.noteFont)
            }
        }

        Placed {
            frame: root.box.notice
            Label {
                anchors.left: parent.left
                anchors.right: parent.right
                visible: text.length > 0
                text: root.view.noticeText
                wrapMode: Text.Wrap
                color: Theme.accent
                font.family: Theme.dr2
                font.pixelSize: Math.max(1, root.box.noticeFont)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // A notice (a word already there) is heard as it comes, and a word filled in with the
    // screen's title as the screen comes.
    Announcer {
        text: root.view.announcement
    }
}

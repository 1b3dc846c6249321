pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Quibbet.Style
import Quibbet.Views

// The import's look: the bar, the file's name, the name the words come in under, where that
// leads, what the file holds and what was left out, and the two answers; and the system's
// file dialog (the desktop portal's where one runs, the document picker on Android).
Page {
    id: root

    required property ImportCategory view
    readonly property importLayout box: view.layout

    background: Rectangle { color: Theme.background }

    // A screen reader names the page by its title as the focus comes into it.
    Accessible.name: bar.title

    header: ActionBar {
        id: bar
        title: root.view.title
        backDescription: root.view.backDescription
        backPicture: "Back"
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backHanlder()
    }

    Placed {
        frame: root.box.fileLine
        Label {
            width: parent.width
            height: parent.height
            text: root.view.fileLine
            elide: Text.ElideMiddle
            verticalAlignment: Text.AlignVCenter
            color: Theme.dimText
            font.family: Theme.dr2
            font.pixelSize: Math.max(1, Math.round(root.box.textFont))
        }
    }

    Placed {
        frame: root.box.input
        visible: root.view.phase === ImportCategory.Summary
        InputField {
            anchors.fill: parent
            text: root.view.name
            validator: root.view.validator
            placeholderText: root.view.inputName
            EnterKey.type: Qt.EnterKeyDone
            font.pixelSize: Math.max(1, Math.round(root.box.textFont * 1.2))
            leftPadding: height * 0.18
            rightPadding: height * 0.18
            Accessible.name: root.view.inputName
            onTextChanged: root.view.input_changeHandler(text)
            onAccepted: root.view.mainButton_clickHandler()
        }
    }

    Placed {
        frame: root.box.target
        Label {
            width: parent.width
            height: parent.height
            text: root.view.targetText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            color: Theme.text
            font.family: Theme.dr2
            font.pixelSize: Math.max(1, Math.round(root.box.textFont))
        }
    }

    Placed {
        frame: root.box.summary
        Label {
            width: parent.width
            height: parent.height
            text: root.view.summaryText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.offTheDrugs
            font.pixelSize: Math.max(1, Math.round(root.box.summaryFont))
        }
    }

    Placed {
        frame: root.box.details
        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: details.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }
            Label {
                id: details
                width: parent.width
                text: root.view.detailsText
                wrapMode: Text.Wrap
                color: Theme.dimText
                font.family: Theme.dr2
                font.pixelSize: Math.max(1, Math.round(root.box.textFont))
            }
        }
    }

    Placed {
        frame: root.box.notice
        Label {
            width: parent.width
            height: parent.height
            visible: text.length > 0
            text: root.view.noticeText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignBottom
            color: Theme.accent
            font.family: Theme.dr2
            font.pixelSize: Math.max(1, Math.round(root.box.textFont))
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Placed {
        frame: root.box.cancelButton
        PictureButton {
            anchors.fill: parent
            text: root.view.cancelText
            fontSize: root.box.buttonFont
            onClicked: root.view.cancelButton_clickHandler()
        }
    }

    Placed {
        frame: root.box.mainButton
        PictureButton {
            anchors.fill: parent
            text: root.view.mainText
            fontSize: root.box.buttonFont
            primary: true
            focus: true
            Accessible.description: root.view.summaryText
            onClicked: root.view.mainButton_clickHandler()
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: "Velg en ordliste"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Tekstfiler (*.txt)", "Alle filer (*)"]
        onAccepted: root.view.fileDialog_acceptedHandler(selectedFile)
        onRejected: root.view.fileDialog_rejectedHandler()
    }
    Connections {
        target: root.view
        function onFileWanted() { fileDialog.open() }
    }
    Component.onCompleted: if (root.view.phase === ImportCategory.Choosing) fileDialog.open()

    // What the file holds is heard as it comes, and a notice as it comes.
    Announcer {
        text: root.view.announcement
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Quibbet.Style
import Quibbet.Views

// The word list's look: the action bar with the export, the row for adding a word, then the
// words; the notice of an export and the dialog that asks where the file goes.
Page {
    id: root

    required property EditWords view
    readonly property listScreenLayout box: view.layout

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
        actionPicture: "buttons/Export"
        actionName: "Eksporter liste"
        onBackClicked: root.view.backHanlder()
        onActionClicked: root.view.exportButton_clickHandler()
    }

    Placed {
        id: vgroup1
        frame: root.box.list

        RowList {
            id: myList
            anchors.fill: parent
            focus: true
            topMargin: root.box.listTopMargin
            model: root.view.myList
            // The row a save has just made or changed has the focus as the screen comes.
            Component.onCompleted: if (root.view.savedRow >= 0) currentIndex = root.view.savedRow
            Accessible.name: root.view.listName

            delegate: IconItemRenderer {
                objectName: "editWordsInnerClass0"
                required property int index
                required property string deutsch
                required property bool isAdd

                width: ListView.view.width
                unit: root.box.rowScale
                text: deutsch
                // The row that adds a word stands out from the words.
                textColor: isAdd ? Theme.accent : Theme.text
                onClicked: root.view.myList_changeHandler(index)
            }
        }
    }

    Notice {
        unit: root.view.metrics.dialogUnit
        fingertip: root.view.metrics.fingertip
        text: root.view.noticeDialog.text
        onAccepted: root.view.noticeDialog.accept()
    }

    // Asks where the list goes: the system's dialog (the desktop portal's, Android's picker).
    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: "Lagre ordlisten"
        fileMode: FileDialog.SaveFile
        selectedFile: root.view.exportFile
        defaultSuffix: "txt"
        nameFilters: ["Tekstfiler (*.txt)"]
        onAccepted: root.view.exportDialog_acceptedHandler(selectedFile)
        onRejected: root.view.exportDialog_rejectedHandler()
    }
    Connections {
        target: root.view
        function onExportWanted() { exportDialog.open() }
    }

    // The save is confirmed once the screen is in place, after its focused row is heard.
    Announcer {
        text: root.view.arrived ? root.view.savedNotice : ""
    }
}

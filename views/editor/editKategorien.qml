pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// The category editor's look: the action bar, the category rows with the row for a
// new category last, and the notice for a category that has no list to edit.
Page {
    id: root

    required property EditKategorien view
    readonly property listScreenLayout box: view.layout

    background: Rectangle { color: Theme.background }

    // A screen reader names the page by its title as the focus comes into it.
    Accessible.name: bar.title

    header: ActionBar {
        id: bar
        title: root.view.title
        backDescription: root.view.backDescription
        backPicture: "Back"
        actionPicture: "buttons/Import"
        actionName: "Importer liste"
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backHanlder()
        onActionClicked: root.view.importButton_clickHandler()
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
            Accessible.name: "Kategoriliste"

            delegate: IconItemRenderer {
                objectName: "editKategorienInnerClass0"
                required property int index
                required property string picture
                required property string highscoreName
                required property string highscoreNameDesc

                width: ListView.view.width
                unit: root.box.rowScale
                iconName: "icons/" + picture
                text: highscoreName
                message: highscoreNameDesc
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

    // The save is confirmed once the screen is in place, after its focused row is heard.
    Announcer {
        text: root.view.arrived ? root.view.savedNotice : ""
    }
}

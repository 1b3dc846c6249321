pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// The chooser's look: the action bar, the category rows, and the notice for a
// category that has nothing to play yet.
Page {
    id: root

    required property ChooseGame view
    readonly property listScreenLayout box: view.layout

    background: Rectangle { color: Theme.background }

    // A screen reader names the page by its title as the focus comes into it.
    Accessible.name: bar.title

    header: ActionBar {
        id: bar
        title: root.view.title
        backDescription: root.view.backDescription
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backHanlder()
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
            Accessible.name: "Kategorier"

            delegate: IconItemRenderer {
                objectName: "chooseGameInnerClass0"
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
}

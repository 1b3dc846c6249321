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

    background: Rectangle { color: Theme.background }

    // A screen reader names the page by its title as the focus comes into it.
    Accessible.name: bar.title

    header: ActionBar {
        id: bar
        title: "Selecteer een categorie"
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backButton_clickHandler()
    }

    Item {
        id: vgroup1
        anchors.fill: parent
        anchors.bottomMargin: root.view.layout.bottomMargin

        RowList {
            id: myList
            anchors.fill: parent
            focus: true
            topMargin: root.view.layout.listTopMargin
            model: root.view.myList
            Accessible.name: "Kategorier"

            delegate: IconItemRenderer {
                objectName: "chooseGameInnerClass0"
                required property int index
                required property string picture
                required property string highscoreName
                required property string highscoreNameDesc

                width: ListView.view.width
                unit: root.view.layout.rowScale
                iconName: "icons/" + picture
                text: highscoreName
                message: highscoreNameDesc
                onClicked: root.view.myList_changeHandler(index)
            }
        }
    }

    NoticeDialog {
        unit: root.view.layout.rowScale
        text: root.view.notice
        onAccepted: root.view.dismissNotice()
    }
}

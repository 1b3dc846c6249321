import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// The word list's look: the action bar, the row for adding a word, then the words.
Page {
    id: root

    required property EditWords view
    readonly property listScreenLayout box: view.layout

    background: Rectangle { color: Theme.background }

    header: ActionBar {
        title: "Ord"
        backPicture: "Back"
        metrics: root.view.metrics
        onBackClicked: root.view.backHanlder()
    }

    Placed {
        id: vgroup1
        frame: root.box.list

        ListView {
            id: myList
            objectName: "myList"
            anchors.fill: parent
            clip: true
            topMargin: root.box.listTopMargin
            boundsBehavior: Flickable.StopAtBounds
            // Every row exists, scrolled into view or not, so a screen reader can reach
            // the last one; a few hundred plain rows cost little.
            cacheBuffer: 20000
            model: root.view.myList
            Accessible.role: Accessible.List
            Accessible.name: "Ordliste"
            ScrollIndicator.vertical: ScrollIndicator {}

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
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style

// A screen's scrolling list of rows (skins/IconItemRenderer.qml). Every row exists,
// scrolled into view or not, so a screen reader can reach the last one; a few hundred
// plain rows cost little.
ListView {
    id: list
    objectName: "myList"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 20000
    Accessible.role: Accessible.List
    // One stop for Tab: the current row takes the focus, the arrows move it, and it
    // stays where it was when Tab comes back.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    // Home, End, Page Up, Page Down, and a letter for the next row that starts with it.
    Keys.onPressed: (event) => event.accepted = KeyRoutes.jumpInList(list, event.key, event.modifiers, event.text)
    // The row the arrows move to comes into view; only the keyboard moves it.
    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
    // Rows come into view and leave it as the list scrolls; a screen reader, which keeps
    // what it read first, is told which show once the list stands still.
    onContentYChanged: scrolled.restart()
    Timer {
        id: scrolled
        interval: 150
        onTriggered: ShowingState.tell(list)
    }
    // Drawn only: as a child of the list it would count as a row ("1 of 11" beside
    // "List with 10 items").
    ScrollIndicator.vertical: ScrollIndicator {
        Accessible.ignored: true
    }
}

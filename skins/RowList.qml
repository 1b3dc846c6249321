pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic

// A screen's scrolling list of rows (skins/IconItemRenderer.qml). Every row exists,
// scrolled into view or not, so a screen reader can reach the last one; a few hundred
// plain rows cost little.
ListView {
    objectName: "myList"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 20000
    Accessible.role: Accessible.List
    // One stop for Tab: the current row takes the focus, the arrows move it, and it
    // stays where it was when Tab comes back.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    // The row the arrows move to comes into view; only the keyboard moves it.
    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
    ScrollIndicator.vertical: ScrollIndicator {}
}

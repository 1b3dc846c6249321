pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Views

// The two-player result's look: the score of the match on one panel, then the next turn and
// the menu, in the look it shares with the lost screen.
ResultLook {
    id: root

    required property ErgebnisMultiplayerView view

    title: root.view.title
    layout: root.view.layout
    lbl2: root.view.lbl2Text
    lbl3: root.view.lbl3Text
    lbl4: root.view.lbl4Text
    spokenSummary: root.view.spokenSummary
    onNewRoundClicked: root.view.checkCorrect2()
    onMenuClicked: root.view.checkCorrect3()
}

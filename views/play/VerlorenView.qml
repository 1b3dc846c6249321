pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Views

// The lost screen's look: the time, the words solved and the record on one panel, then a
// new round and the menu, in the look it shares with the two-player result.
ResultLook {
    id: root

    required property VerlorenView view

    title: root.view.title
    layout: root.view.layout
    lbl2: root.view.lbl2
    lbl3: root.view.lbl3
    lbl4: root.view.lbl4
    spokenSummary: root.view.spokenSummary
    onNewRoundClicked: root.view.checkCorrect2()
    onMenuClicked: root.view.checkCorrect3()
}

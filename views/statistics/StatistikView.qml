pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// The statistics screen's look: the action bar and the column chart of the lifetime
// totals, with the value axis, each column's count on it and its name under it.
// Everything is placed where the screen's layout says; the columns grow from the
// baseline once the screen has slid in.
Page {
    id: root

    required property StatistikScreen view
    readonly property statistikLayout box: view.layout
    // 0 while the screen slides in, then up to 1 as the columns grow to their counts.
    property real grown: 0

    background: Rectangle { color: Theme.background }

    // A screen reader names the page by its title as the focus comes into it.
    Accessible.name: bar.title

    header: ActionBar {
        id: bar
        // The back button is the screen's only control: it has the focus as the screen comes.
        focus: true
        backDescription: root.view.backDescription
        title: root.view.title
        height: root.view.metrics.actionBarHeight
        densityClass: root.view.metrics.densityClass
        hairline: root.view.metrics.hairline
        onBackClicked: root.view.backHanlder()
    }

    Connections {
        target: root.view
        function onArrivedChanged() { growing.start() }
    }
    NumberAnimation {
        id: growing
        target: root
        property: "grown"
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.OutCubic
    }

    Item {
        id: columnchart1
        objectName: "columnchart1"
        anchors.fill: parent

        Placed {
            frame: root.box.panel
            Rectangle {
                anchors.fill: parent
                radius: root.box.panelRadius
                color: Theme.chrome
                opacity: Theme.panelOpacity
            }
        }

        // The value axis: a faint line and a number for each step, the baseline stronger.
        Repeater {
            model: root.box.tickLines
            Rectangle {
                required property int index
                required property real modelData
                x: root.box.plot.x
                y: modelData - height / 2
                width: root.box.plot.width
                height: root.box.gridLine
                color: index === 0 ? Theme.chartBaseline : Theme.chartGrid
            }
        }
        Repeater {
            model: root.view.axisTexts
            Placed {
                id: tick
                required property int index
                required property string modelData
                frame: root.box.tickLabels[index]
                Text {
                    width: parent.width
                    height: parent.height
                    text: tick.modelData
                    color: Theme.dimText
                    font.family: Theme.dr2
                    font.pixelSize: Math.max(1, root.box.tickFont)
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }

        // One column: its count riding on its top, its name under the baseline. A screen
        // reader finds it as one text, "Totalt runder: 3".
        Repeater {
            model: root.view.medalsAC
            Placed {
                id: slot
                required property int index
                required property var modelData
                readonly property rect full: root.box.columns[index]
                // How much of the column is drawn yet, from the baseline up.
                readonly property real drawn: full.height * root.grown
                objectName: "column" + (index + 1)
                frame: root.box.areas[index]
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.spoken

                Item {
                    x: slot.full.x - slot.x
                    y: slot.full.y - slot.y + slot.full.height - slot.drawn
                    width: slot.full.width
                    height: slot.drawn
                    clip: true
                    // Rounded at the top only: the lower corners lie below the clip.
                    Rectangle {
                        width: parent.width
                        height: parent.height + radius
                        radius: root.box.columnRadius
                        color: Theme.chartColumns[slot.index]
                    }
                }
                Text {
                    objectName: "value" + (slot.index + 1)
                    x: 0
                    y: root.box.values[slot.index].y - slot.y + slot.full.height - slot.drawn
                    width: parent.width
                    height: root.box.values[slot.index].height
                    text: slot.modelData.valueText
                    color: Theme.text
                    font.family: Theme.offTheDrugs
                    font.pixelSize: Math.max(1, root.box.valueFont)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                    Accessible.ignored: true
                }
                Text {
                    x: 0
                    y: root.box.names[slot.index].y - slot.y
                    width: parent.width
                    height: root.box.names[slot.index].height
                    text: slot.modelData.winLostName
                    color: Theme.text
                    font.family: Theme.dr2
                    font.pixelSize: Math.max(1, root.box.nameFont)
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                    lineHeight: 0.95
                    Accessible.ignored: true
                }
            }
        }

        Placed {
            frame: root.box.note
            // The words stand on a quiet patch of their own, clear of the grid lines.
            Rectangle {
                visible: note.visible
                anchors.centerIn: note
                width: note.contentWidth + note.font.pixelSize * 1.4
                height: note.contentHeight + note.font.pixelSize
                radius: note.font.pixelSize * 0.6
                color: Theme.background
                opacity: Theme.notePatchOpacity
            }
            Label {
                id: note
                width: parent.width
                height: parent.height
                visible: root.view.nothingCounted
                text: root.view.emptyNote
                color: Theme.dimText
                font.family: Theme.dr2
                font.pixelSize: Math.max(1, root.box.noteFont)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}

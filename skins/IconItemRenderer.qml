pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style

// One row of a list: the icon, the title, the second line in the text style
// "myFontStyle", and the go decorator at the end. A row without an icon starts its
// title at the edge, and one without a second line is shorter. Sizes are in units of
// the list's scale, designed at 1080 pixels wide; a screen reader hears the title and
// the second line. A list item to a screen reader: a Qt 6.4 control keeps the role of
// its type, so the row is an item delegate.
ItemDelegate {
    id: row

    property string iconName
    property string message
    property string decorator: "buttons/go"
    property real unit: 1
    property color textColor: Theme.text

    readonly property bool hasIcon: iconName.length > 0
    readonly property bool hasMessage: message.length > 0
    // Where the title starts and the line under the row begins.
    readonly property real textLeft: (hasIcon ? 216 : 64) * unit

    implicitWidth: 1080 * unit
    implicitHeight: (hasMessage ? 200 : 150) * unit
    padding: 0
    // The list holds the keyboard's place among its rows (arrows move it), so a tap
    // takes no focus and Tab does not stop at every row.
    focusPolicy: Qt.NoFocus
    focus: ListView.isCurrentItem
    Accessible.role: Accessible.ListItem
    // It takes the focus from the arrows, not from Tab; a screen reader is told it can.
    Accessible.focusable: true
    Accessible.name: text
    Accessible.description: message
    Accessible.onPressAction: row.clicked()
    Keys.onPressed: (event) => {
        event.accepted = KeyboardFocus.presses(event.key, event.modifiers, event.isAutoRepeat)
        if (event.accepted)
            row.clicked()
    }

    FocusRing {
        control: row
        inside: true
    }

    component RowPicture: Image {
        anchors.verticalCenter: parent.verticalCenter
        sourceSize.width: Math.round(width * Screen.devicePixelRatio)
        sourceSize.height: Math.round(height * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        smooth: true
        Accessible.ignored: true
    }

    // Declared as a child and handed over: parts with ids cannot be deferred anyway.
    contentItem: content
    Item {
        id: content
        RowPicture {
            id: icon
            x: 44 * row.unit
            width: 132 * row.unit
            height: width
            visible: row.hasIcon
            source: row.hasIcon ? Theme.picture(row.iconName) : ""
        }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: row.textLeft
            anchors.right: go.left
            anchors.rightMargin: 32 * row.unit
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * row.unit
            Text {
                width: parent.width
                text: row.text
                elide: Text.ElideRight
                color: row.textColor
                font.family: Theme.offTheDrugs
                font.pixelSize: Math.max(1, 62 * row.unit)
            }
            Text {
                width: parent.width
                visible: row.hasMessage
                text: row.message
                elide: Text.ElideRight
                color: Theme.dimText
                font.family: Theme.myFontStyleFamily
                font.pixelSize: Math.max(1, Theme.myFontStyleSize * row.unit)
            }
        }
        RowPicture {
            id: go
            anchors.right: parent.right
            anchors.rightMargin: 44 * row.unit
            width: 84 * row.unit
            height: width
            source: Theme.picture(row.decorator)
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.rowPressed
            visible: row.down
        }
        Rectangle {
            anchors.bottom: parent.bottom
            x: row.textLeft
            width: parent.width - x
            height: Math.max(1, 2 * row.unit)
            color: Theme.rowDivider
        }
    }
}

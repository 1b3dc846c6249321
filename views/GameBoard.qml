import QtQuick
import QtQuick.Controls.Basic
import Quibbet

// The board every game screen shows: back button and labels, the gallows, the word
// row and the 29-key keyboard, each where the board's layout puts it. Taps and typed
// letters are reported; what they do is the round logic's business.
Item {
    id: root

    required property GameBoardModel board
    readonly property BoardLayout layout: board.layout

    // About 9 mm at the screen's density: the smallest target a finger hits reliably.
    readonly property real minimumTouchSize: Math.max(44, Screen.pixelDensity * 9)

    // Off where there is nothing to guess, so no key invites a tap that cannot count.
    property bool keyboardShown: true

    signal keyTapped(string letter)
    signal backTapped()

    // Typing a letter presses its key, while that key is on the board; every other
    // key passes on (Esc and Back stay the window's back key). The focus is taken
    // once the board is in its window: a StackView parents its pages only after
    // they are complete.
    focus: true
    Component.onCompleted: Qt.callLater(forceActiveFocus)
    Keys.onPressed: (event) => {
        const letter = root.board.letterForKeyText(event.text, event.modifiers)
        event.accepted = letter.length > 0
        if (event.accepted)
            root.keyTapped(letter)
    }

    component BoardLabel: Label {
        color: Theme.text
        font.family: Theme.offTheDrugs
        font.weight: Font.Bold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, font.pixelSize * 0.6)
    }

    // Back button and category label.
    PictureButton {
        x: root.layout.backButton.x
        y: root.layout.backButton.y
        width: root.layout.backButton.width
        height: root.layout.backButton.height
        picture: "board/backBtn"
        accessibleName: "Tilbake"
        skinned: false
        pictureSize: width
        onClicked: root.backTapped()
        // On a small phone the picture is smaller than a fingertip; the touch area is not.
        MouseArea {
            anchors.centerIn: parent
            width: Math.max(parent.width, root.minimumTouchSize)
            height: Math.max(parent.height, root.minimumTouchSize)
            z: -1
            onClicked: root.backTapped()
        }
    }
    BoardLabel {
        objectName: "categoryLbl"
        x: root.layout.categoryLabel.x
        y: root.layout.categoryLabel.y
        width: root.layout.categoryLabel.width
        height: root.layout.categoryLabel.height
        text: root.board.categoryText
        font.pixelSize: Math.max(1, root.layout.categoryFontSize)
        font.underline: true
    }

    // The letters of the word, each over its dash; found ones are shown, and the
    // reveal of a lost word shows the rest in the figure's coral.
    Repeater {
        model: root.board.slotTexts.length
        Text {
            required property int index
            objectName: "wort" + (index + 1)
            x: root.layout.letterSlots[index].x
            y: root.layout.letterSlots[index].y
            width: root.layout.letterSlots[index].width
            height: root.layout.letterSlots[index].height
            visible: root.board.slotShown[index]
            text: root.board.slotTexts[index]
            color: root.board.slotMissed[index] ? Theme.missedLetter : Theme.text
            font.family: Theme.offTheDrugs
            font.weight: Font.Bold
            font.pixelSize: Math.max(1, root.layout.slotFontSize)
            rightPadding: root.layout.slotRightPadding
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            Accessible.ignored: true
        }
    }

    // The gallows with the round and record labels beside it.
    Gallows {
        objectName: "morvelAni"
        gallowsClip: root.board.gallows
        visible: root.board.gallowsShown
        x: root.layout.gallows.x
        y: root.layout.gallows.y
        width: root.layout.gallows.width
        height: root.layout.gallows.height
    }
    Item {
        x: root.layout.gallows.x
        y: root.layout.gallows.y
        width: root.layout.gallows.width
        height: root.layout.gallows.height
        Accessible.role: Accessible.StaticText
        Accessible.name: root.board.wrongCountText
    }
    BoardLabel {
        objectName: "roundLbl"
        x: root.layout.roundLabel.x
        y: root.layout.roundLabel.y
        width: root.layout.roundLabel.width
        height: root.layout.roundLabel.height
        text: root.board.roundText
        font.pixelSize: Math.max(1, root.layout.labelFontSize)
    }
    BoardLabel {
        objectName: "recordLbl"
        x: root.layout.recordLabel.x
        y: root.layout.recordLabel.y
        width: root.layout.recordLabel.width
        height: root.layout.recordLabel.height
        text: root.board.recordText
        font.pixelSize: Math.max(1, root.layout.labelFontSize)
    }

    // One dash per letter of the word; the row is read out as a whole.
    Repeater {
        model: root.board.dashCount
        Image {
            required property int index
            objectName: "dash" + (index + 1)
            x: root.layout.dashes[index].x
            y: root.layout.dashes[index].y
            width: root.layout.dashes[index].width
            height: root.layout.dashes[index].height
            source: Theme.picture("board/img")
            sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
            fillMode: Image.Stretch
            Accessible.ignored: true
        }
    }
    Item {
        objectName: "wordRow"
        x: root.layout.wordRow.x
        y: root.layout.wordRow.y
        width: root.layout.wordRow.width
        height: root.layout.wordRow.height
        Accessible.role: Accessible.StaticText
        Accessible.name: root.board.wordRowText
    }

    // The keyboard: a key shows while its letter is still to be tried.
    Repeater {
        model: root.board.keyLetters
        AbstractButton {
            id: key
            required property int index
            required property string modelData
            x: root.layout.keys[index].x
            y: root.layout.keys[index].y
            width: root.layout.keys[index].width
            height: root.layout.keys[index].height
            visible: root.keyboardShown && root.board.keyShown[index]
            text: modelData
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData
            Accessible.onPressAction: key.clicked()
            onClicked: root.keyTapped(modelData)
            contentItem: Image {
                source: Theme.picture(root.board.keyPictures[key.index])
                sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                fillMode: Image.Stretch
                scale: key.down ? 0.92 : 1
            }
            background: null
        }
    }
}

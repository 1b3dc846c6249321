pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style
import Quibbet.Views

// The board every game screen shows: back button and labels, the gallows, the word
// row and the 29-key keyboard, each where the board's layout puts it. Taps and typed
// letters are reported; what they do is the round logic's business.
FocusScope {
    id: root

    required property GameBoardModel board
    // Where everything stands: the screen's layout.
    required property boardLayout layout

    // Off where there is nothing to guess, so no key invites a tap that cannot count.
    property bool keyboardShown: true

    signal keyTapped(string letter)
    signal backTapped()

    // Typing a letter presses its key, while that key is on the board (or answers that it
    // was tried), whichever control has the focus; F1 and "?" tell the whole board; every
    // other key passes on (Esc and Back stay the window's back key). The screen's look gives
    // the board the focus as it comes on top, and the board gives it to the keyboard (to
    // the back button where there is nothing to guess).
    focus: true
    Keys.onPressed: (event) => {
        const letter = root.board.letterForKeyText(event.text, event.modifiers)
        if (letter.length > 0)
            root.keyTapped(letter)
        event.accepted = letter.length > 0 || root.board.answerSummaryKey(event.key, event.text, event.modifiers)
    }

    component BoardLabel: Label {
        color: Theme.text
        font.family: Theme.offTheDrugs
        font.weight: Font.Bold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // A long text shrinks as far as the layout allows, then is elided.
        fontSizeMode: Text.HorizontalFit
    }

    // Back button and category label. The picture may be smaller than a fingertip;
    // the button around it, which takes the taps, is not.
    Placed {
        frame: root.layout.backButton
        Image {
            anchors.fill: parent
            source: Theme.picture("board/backBtn")
            sourceSize.width: Math.round(width * Screen.devicePixelRatio)
            sourceSize.height: Math.round(height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectFit
            smooth: true
            scale: backButton.down ? 0.92 : 1
            Accessible.ignored: true
        }
    }
    Placed {
        frame: root.layout.backTouchArea
        PictureButton {
            id: backButton
            objectName: "backButton"
            anchors.fill: parent
            accessibleName: "Tilbake"
            skinned: false
            // Its touch area may reach the window's corner.
            ringInside: true
            focus: !root.keyboardShown
            onClicked: root.backTapped()
        }
    }
    // The whole board in one text, second in the reading order, so that Tab, flat review
    // and a swipe reach it as well as the summary key.
    Placed {
        id: summary
        objectName: "boardSummary"
        frame: root.layout.categoryLabel
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: root.board.summaryText
        Accessible.focusable: true
        FocusRing {
            control: summary
            inside: true
        }
    }
    Placed {
        frame: root.layout.categoryLabel
        BoardLabel {
            objectName: "categoryLbl"
            width: parent.width
            height: parent.height
            text: root.board.categoryText
            font.pixelSize: Math.round(Math.max(1, root.layout.categoryFontSize))
            minimumPixelSize: Math.round(Math.max(1, root.layout.labelMinFontSize))
            font.underline: true
        }
    }

    // The letters of the word, each over its dash; found ones are shown, and the
    // reveal of a lost word shows the rest in the figure's coral.
    Repeater {
        model: root.board.slotTexts.length
        Placed {
            id: slot
            required property int index
            frame: root.layout.letterSlots[index]
            Text {
                objectName: "wort" + (slot.index + 1)
                width: parent.width
                height: parent.height
                visible: root.board.slotShown[slot.index]
                text: root.board.slotTexts[slot.index]
                color: root.board.slotMissed[slot.index] ? Theme.missedLetter : Theme.text
                font.family: Theme.offTheDrugs
                font.weight: Font.Bold
                font.pixelSize: Math.round(Math.max(1, root.layout.slotFontSize))
                rightPadding: root.layout.slotRightPadding
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                Accessible.ignored: true
            }
        }
    }

    // The gallows with the round and record labels beside it.
    Placed {
        frame: root.layout.gallows
        // Shapes are drawn without smoothing on the GPU; multisampling keeps the edges soft
        // there, in a layer. The software renderer smooths them itself and draws no layer at
        // a device pixel ratio above 1, so it gets none. On the GPU the gallows is drawn into
        // its layer unseen until it shows: the layer and the shaders it draws with are made
        // with the board's first frame, not with the key press that first shows it.
        Item {
            id: gallowsLayer
            readonly property bool softwareDrawn: GraphicsInfo.api === GraphicsInfo.Software
            width: parent.width
            height: parent.height
            layer.enabled: !softwareDrawn
            layer.samples: 4
            Gallows {
                objectName: "morvelAni"
                width: parent.width
                height: parent.height
                gallowsClip: root.board.gallows
                visible: root.board.gallowsShown || !gallowsLayer.softwareDrawn
                // Far below one step of a colour channel: nothing of it reaches the screen.
                opacity: root.board.gallowsShown ? 1 : 0.001
            }
        }
    }
    Placed {
        frame: root.layout.gallows
        Accessible.role: Accessible.StaticText
        Accessible.name: root.board.wrongCountText
    }
    Placed {
        frame: root.layout.roundLabel
        BoardLabel {
            objectName: "roundLbl"
            width: parent.width
            height: parent.height
            text: root.board.roundText
            font.pixelSize: Math.round(Math.max(1, root.layout.labelFontSize))
            minimumPixelSize: Math.round(Math.max(1, root.layout.labelMinFontSize))
        }
    }
    Placed {
        frame: root.layout.recordLabel
        BoardLabel {
            objectName: "recordLbl"
            width: parent.width
            height: parent.height
            text: root.board.recordText
            font.pixelSize: Math.round(Math.max(1, root.layout.labelFontSize))
            minimumPixelSize: Math.round(Math.max(1, root.layout.labelMinFontSize))
        }
    }

    // One dash per letter of the word; the row is read out as a whole.
    Repeater {
        model: root.board.dashCount
        Placed {
            id: dash
            required property int index
            frame: root.layout.dashes[index]
            Image {
                objectName: "dash" + (dash.index + 1)
                anchors.fill: parent
                source: Theme.stretchedPicture("board/img")
                sourceSize.width: Math.round(width * Screen.devicePixelRatio)
                sourceSize.height: Math.round(height * Screen.devicePixelRatio)
                fillMode: Image.Stretch
                Accessible.ignored: true
            }
        }
    }
    // It takes the focus only when the last key has gone (the reveal of a lost word),
    // so the focus is never left on nothing; Tab does not stop at it.
    Placed {
        id: wordRow
        objectName: "wordRow"
        frame: root.layout.wordRow
        Accessible.role: Accessible.StaticText
        Accessible.name: root.board.wordRowText
        Accessible.description: wordRow.activeFocus ? root.board.focusNews : ""
        Accessible.focusable: true
        onActiveFocusChanged: if (!activeFocus) root.board.forgetFocusNews()
        FocusRing {
            control: wordRow
            inside: true
        }
    }

    // The keyboard: a key shows while its letter is still to be tried. It is one stop
    // for Tab; the arrows move over its rows and columns, past the keys that are gone.
    FocusScope {
        id: keyboard
        objectName: "keyboard"
        anchors.fill: parent
        focus: root.keyboardShown
        activeFocusOnTab: root.keyboardShown && root.board.anyKeyShown

        // The key that has the keyboard's focus, or takes it when Tab comes back.
        property int focusedKey: 0
        // The news of a press is told once, by the control the press gave the focus to.
        onFocusedKeyChanged: root.board.forgetFocusNews()
        onActiveFocusChanged: if (!activeFocus) root.board.forgetFocusNews()

        function move(rowStep: int, columnStep: int): bool {
            const next = root.board.keyToward(keyboard.focusedKey, rowStep, columnStep)
            if (next >= 0)
                keyboard.focusedKey = next
            return next >= 0
        }
        // A key that went hands its place to its neighbour; with none left, the word row
        // (the whole word, at the reveal) takes the focus. A focus so moved tells the news.
        function handOver() {
            if (keyboard.activeFocus)
                root.board.focusHandedOn()
            const next = root.board.keyBeside(keyboard.focusedKey)
            if (next >= 0)
                keyboard.focusedKey = next
            else if (keyboard.activeFocus)
                wordRow.forceActiveFocus()
        }

        Keys.onLeftPressed: keyboard.move(0, -1)
        Keys.onRightPressed: keyboard.move(0, 1)
        // Up from the top row goes on to "Tilbake" above it (the screen's arrows).
        Keys.onUpPressed: (event) => event.accepted = keyboard.move(-1, 0)
        Keys.onDownPressed: keyboard.move(1, 0)

        Repeater {
            model: root.board.keyLetters
            Placed {
                id: keyPlace
                required property int index
                required property string modelData
                frame: root.layout.keys[index]
                Item {
                    id: key
                    anchors.fill: parent
                    visible: root.keyboardShown && root.board.keyShown[keyPlace.index]
                    focus: keyPlace.index === keyboard.focusedKey
                    Accessible.role: Accessible.Button
                    // It takes the focus from the arrows, not from Tab; a screen reader is told it can.
                    Accessible.focusable: true
                    Accessible.name: keyPlace.modelData
                    Accessible.description: key.activeFocus ? root.board.focusNews : ""
                    Accessible.onPressAction: root.keyTapped(keyPlace.modelData)
                    Keys.onPressed: (event) => {
                        event.accepted = KeyboardFocus.presses(event.key, event.modifiers, event.isAutoRepeat)
                        if (event.accepted)
                            root.keyTapped(keyPlace.modelData)
                    }
                    onVisibleChanged: if (!visible && keyPlace.index === keyboard.focusedKey) keyboard.handOver()
                    Image {
                        anchors.fill: parent
                        source: Theme.stretchedPicture(root.board.keyPictures[keyPlace.index])
                        sourceSize.width: Math.round(width * Screen.devicePixelRatio)
                        sourceSize.height: Math.round(height * Screen.devicePixelRatio)
                        fillMode: Image.Stretch
                        scale: tap.pressed ? 0.92 : 1
                    }
                    // As on a phone's keyboard: each finger is a touch point of its own, so
                    // two thumbs on two keys both count, in the order they lift; a finger
                    // that slides off the key before it lifts does not press it.
                    TapHandler {
                        id: tap
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        longPressThreshold: 3600
                        onTapped: root.keyTapped(keyPlace.modelData)
                    }
                    // A key may stand a few pixels from the window's edge.
                    FocusRing {
                        control: key
                        inside: true
                        radius: width * 0.15
                    }
                }
            }
        }
    }

    // What is told wherever the focus is: a letter typed while another control has the
    // focus, a deal after a pause, a letter tried before, the summary key.
    Announcer {
        id: announcer
        objectName: "boardAnnouncer"
    }
    Connections {
        target: root.board
        function onAnnounced(text: string) { announcer.say(text) }
    }
}

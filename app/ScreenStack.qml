pragma ComponentBehavior: Bound

import QtQuick
import Quibbet

// The window's screens: the current screen's look and, while a change slides, the look
// it replaces. A change that comes while a slide still runs first finishes that slide,
// so no more than two looks exist at any time, however fast the screens change.
// A focus scope: the look on top keeps its place in it while a dialog holds the keys.
FocusScope {
    id: stack

    required property ScreenNavigator navigator

    // An arrow that the focused control does not take moves the focus to the screen's
    // control that lies that way, so arrows and Enter alone reach every control.
    Keys.onPressed: (event) => event.accepted = KeyRoutes.moveFocus(stack.currentItem, event.key, event.modifiers)

    // The look on top, and whether a slide is running (tests wait for it to end).
    readonly property Item currentItem: shown.current
    readonly property bool busy: slide.running

    // Forward the new look comes in from the right and the old one leaves to the left;
    // back, the other way round.
    readonly property int slideDuration: 400
    // How long a look that has gone stays while a screen reader listens (for which looks
    // do not slide: see showCurrent). The reader
    // works through the new look's events well after the key and then still reads the
    // control that had the focus before (and its parents) to say the new one; a look gone
    // by then makes it say nothing. Out of the window and disabled, nobody sees or taps it.
    readonly property int screenReaderLinger: 2000
    // Changes screens as with a screen reader: in place, the look that goes kept a while
    // (tests have no reader).
    property bool keepsLeavingLook: false

    QtObject {
        id: shown
        property Item current: null
        property Item leaving: null
        // The look that has slid out, kept a while for a screen reader.
        property Item lingering: null
        // The screen whose look is sliding in; it has arrived when the slide ends.
        property var arriving: null
        // One component per look, made once: a screen is shown many times.
        property var components: ({})
    }

    function componentFor(url: url): Component {
        const key = String(url)
        let component = shown.components[key]
        if (!component) {
            component = Qt.createComponent(url)
            shown.components[key] = component
        }
        return component
    }

    // Shows the navigator's current screen, sliding when asked to.
    function showCurrent(sliding: bool, back: bool) {
        const screen = stack.navigator.currentScreen
        if (!screen)
            return
        const component = stack.componentFor(stack.navigator.currentLook)
        if (component.status !== Component.Ready) {
            console.error("A screen's look could not be made:", component.errorString())
            return
        }
        stack.finishSlide(false)
        // Before the new look is made: never more than two looks.
        stack.dropLingering()
        const look = component.createObject(stack, { view: screen, width: stack.width, height: stack.height }) as Item
        if (!look) {
            console.error("A screen's look could not be made:", component.errorString())
            return
        }
        look.width = Qt.binding(() => stack.width)
        look.height = Qt.binding(() => stack.height)
        const old = shown.current
        shown.current = look
        // Keys go to the new screen at once, never to the one on its way out; while a
        // dialog is open they stay with the dialog, and the screen has them when it closes.
        if (stack.navigator.dialogOpen)
            look.focus = true
        else
            look.forceActiveFocus()
        if (old) {
            old.enabled = false
            stack.navigator.releaseWithLook(old)
        }
        if (!sliding || !old) {
            stack.discard(old)
            screen.markArrived()
            return
        }
        if (stack.keepsLeavingLook || KeyboardFocus.screenReaderOn()) {
            // A screen reader keeps what it first read of an item, and an item outside the
            // window reads as not showing: the look comes in place at once, never from outside.
            stack.keepForReader(old, back ? 1 : -1)
            screen.markArrived()
            return
        }
        shown.leaving = old
        shown.arriving = screen
        const direction = back ? -1 : 1
        entering.target = look
        entering.from = direction * stack.width
        leavingSlide.target = old
        leavingSlide.to = -direction * stack.width
        look.x = entering.from
        slide.start()
    }

    // Takes a look out of the window at once; it is deleted once the current event is done.
    function discard(look: Item) {
        if (!look)
            return
        look.visible = false
        look.parent = null as Item
        look.destroy()
    }

    // Ends the slide, whether it ran out (its finished handler) or a change cuts it short:
    // the new look in place, the old one gone (one that ran out is kept a while for a
    // screen reader). The only place a slide ends. It stops the animation rather than
    // completing it: complete() would emit finished, whose handler would call this again
    // from inside itself. stop() emits no finished.
    function finishSlide(ranOut: bool) {
        slide.stop()
        const old = shown.leaving
        const arriving = shown.arriving
        shown.leaving = null
        shown.arriving = null
        entering.target = null
        leavingSlide.target = null
        if (old && ranOut && (stack.keepsLeavingLook || KeyboardFocus.screenReaderOn()))
            stack.keepForReader(old, old.x < 0 ? -1 : 1)
        else
            stack.discard(old)
        if (shown.current)
            shown.current.x = 0
        // A screen left while it slid in stays away (markArrived ignores it).
        if (arriving)
            arriving.markArrived()
    }

    // Animations on the GUI thread, not animators: an animator still moving a look on the
    // render side when the look has just left the window crashed the scene graph.
    ParallelAnimation {
        id: slide
        NumberAnimation {
            id: entering
            property: "x"
            to: 0
            duration: stack.slideDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: leavingSlide
            property: "x"
            from: 0
            duration: stack.slideDuration
            easing.type: Easing.OutCubic
        }
        onFinished: stack.finishSlide(true)
    }

    // Keeps a look that has gone a while for a screen reader, out of the window on its side
    // whatever the window's size becomes; the reader is told that it no longer shows.
    function keepForReader(old: Item, side: int) {
        old.x = Qt.binding(() => side * stack.width)
        shown.lingering = old
        linger.restart()
        ShowingState.tell(old)
    }

    // Takes away the look kept for a screen reader, if one is.
    function dropLingering() {
        linger.stop()
        const old = shown.lingering
        shown.lingering = null
        stack.discard(old)
    }

    Timer {
        id: linger
        interval: stack.screenReaderLinger
        onTriggered: stack.dropLingering()
    }

    Component.onCompleted: stack.showCurrent(false, false)
    Connections {
        target: stack.navigator
        function onCurrentScreenChanged() {
            stack.showCurrent(true, stack.navigator.slidingBack)
        }
        // The dialog has closed: the screen's control that had the keys has them again.
        function onDialogOpenChanged() {
            if (!stack.navigator.dialogOpen && shown.current)
                shown.current.forceActiveFocus()
        }
    }
}

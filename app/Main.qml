pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Quibbet

// The game's one window: the stack of screens, the back keys, full screen, the rating dialog.
ApplicationWindow {
    id: window

    required property ScreenNavigator navigator
    required property ScreenMetrics metrics
    required property RatingPrompt rating

    readonly property bool mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"

    width: 540
    height: 960
    minimumWidth: 240
    minimumHeight: 320
    visible: true
    visibility: mobile ? Window.FullScreen : Window.Windowed
    title: "Quibbet"
    color: Theme.background

    Binding { target: window.metrics; property: "width"; value: window.width }
    Binding { target: window.metrics; property: "height"; value: window.height }
    // Both in device-independent pixels; the metrics work out the real screen from the ratio.
    Binding { target: window.metrics; property: "dpi"; value: Screen.pixelDensity * 25.4 }
    Binding { target: window.metrics; property: "devicePixelRatio"; value: Screen.devicePixelRatio }

    StackView {
        id: stack
        objectName: "screens"
        anchors.fill: parent

        function showCurrent(operation) {
            const props = { view: window.navigator.currentScreen }
            if (stack.depth === 0) {
                stack.push(window.navigator.currentLook, props, StackView.Immediate)
                return
            }
            const leaving = stack.currentItem
            stack.replace(leaving, window.navigator.currentLook, props, operation)
            window.navigator.releaseWithLook(leaving)
        }

        Component.onCompleted: showCurrent(StackView.Immediate)
        Connections {
            target: window.navigator
            function onCurrentScreenChanged() {
                stack.showCurrent(window.navigator.slidingBack ? StackView.PopTransition : StackView.PushTransition)
            }
        }
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: !ratingDialog.visible
        context: Qt.ApplicationShortcut
        onActivated: window.navigator.backKey()
    }
    Shortcut {
        sequence: "F11"
        enabled: !window.mobile
        onActivated: window.visibility = window.visibility === Window.FullScreen ? Window.Windowed : Window.FullScreen
    }
    // The mouse's back button acts as the device's back key; other buttons pass through.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: window.navigator.backKey()
    }

    RatingDialog {
        id: ratingDialog
        rating: window.rating
    }
}

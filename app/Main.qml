pragma ComponentBehavior: Bound

import QtQuick
import Quibbet

// The game's one window: the stack of screens, the back keys, full screen, the rating dialog.
// It is built on Qt Quick alone; the controls library loads with the first screen that uses it.
Window {
    id: window

    required property Game game
    required property ScreenNavigator navigator
    required property ScreenMetrics metrics
    required property RatingPrompt rating

    readonly property bool mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"
    // A Wayland screen too small for the phone-shaped window is a Linux phone's (Phosh, Plasma
    // Mobile): there the window takes the room the shell gives it, as the phone's other apps do.
    readonly property bool phoneShell: Qt.platform.pluginName === "wayland"
        && (Screen.desktopAvailableWidth < 540 || Screen.desktopAvailableHeight < 960)
    readonly property int shownAs: mobile ? Window.FullScreen : phoneShell ? Window.Maximized : Window.Windowed

    width: 540
    height: 960
    // A phone's shell sizes the window itself (a turned phone leaves it less than 360 pixels
    // high) and draws no title bar over it.
    minimumWidth: phoneShell ? 0 : 240
    minimumHeight: phoneShell ? 0 : 320
    flags: phoneShell ? Qt.Window | Qt.FramelessWindowHint : Qt.Window
    visible: true
    visibility: shownAs
    // The current screen's: a screen reader's "read title" says where the player is.
    title: window.navigator.currentScreen ? window.navigator.currentScreen.windowTitle : "Quibbet"
    color: Theme.background

    Binding { target: window.metrics; property: "width"; value: window.width }
    Binding { target: window.metrics; property: "height"; value: window.height }
    // Both in device-independent pixels; the metrics work out the real screen from the ratio.
    Binding { target: window.metrics; property: "dpi"; value: Screen.pixelDensity * 25.4 }
    Binding { target: window.metrics; property: "devicePixelRatio"; value: Screen.devicePixelRatio }

    ScreenStack {
        id: screens
        objectName: "screens"
        anchors.fill: parent
        navigator: window.navigator
    }

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: !window.rating.dialogVisible
        context: Qt.ApplicationShortcut
        onActivated: window.navigator.backKey()
    }
    Shortcut {
        sequence: "F11"
        enabled: !window.mobile
        onActivated: window.visibility = window.visibility === Window.FullScreen ? window.shownAs : Window.FullScreen
    }
    // The mouse's back button acts as the device's back key; other buttons pass through.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: window.navigator.backKey()
    }

    // A word list dropped onto the window comes to the import screen.
    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (drop) => { if (drop.hasUrls) window.game.importFiles(drop.urls) }
    }

    // Made when the prompt asks for it; by address, so its controls load only then.
    Loader {
        active: window.rating.dialogVisible
        Component.onCompleted: setSource("RatingDialog.qml", { rating: window.rating, metrics: window.metrics })
    }
}

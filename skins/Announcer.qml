import QtQuick

// A text a screen reader speaks at once, wherever the focus is: a notification shown again
// for every telling (Orca speaks a notification as it appears; a changed description of the
// focused control it does not speak for Qt 6.4). say() tells a text, also one told before;
// a bound text is told whenever it changes; told() says what went out, at every showing. It
// draws nothing and takes no taps. An empty text is never shown. Qt 6.8's is
// skins/qt6.8/Announcer.qml.
Item {
    id: announcer

    property string text
    signal told(spoken: string)

    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: ""

    function say(spoken: string) {
        announcer.visible = false
        announcer.Accessible.name = spoken
        announcer.visible = spoken.length > 0
    }
    onVisibleChanged: if (announcer.visible) announcer.told(announcer.Accessible.name)
    onTextChanged: announcer.say(announcer.text)
    Component.onCompleted: announcer.say(announcer.text)
    // As its look is taken apart, each item left without a parent counts as shown again: a
    // notification still shown would be spoken once more, by then without its text.
    Component.onDestruction: announcer.visible = false
}

import QtQuick

// A text a screen reader speaks as soon as it changes, wherever the focus is: a
// notification that is shown again with every new text (Orca speaks a notification
// when it appears; a changed description of the focused control it does not speak
// for Qt 6.4). It draws nothing and takes no taps. An empty text is not spoken.
Item {
    id: announcer

    property string text

    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: ""

    function say() {
        announcer.visible = false
        announcer.Accessible.name = announcer.text
        if (announcer.text.length > 0)
            announcer.visible = true
    }
    onTextChanged: announcer.say()
    Component.onCompleted: announcer.say()
}

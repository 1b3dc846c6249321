import QtQuick

// A text a screen reader speaks at once, wherever the focus is, by Qt's announcement event
// (Qt 6.8; skins/Announcer.qml is Qt 6.4's). say() tells a text, also one told before; a
// bound text is told whenever it changes; told() says what went out. It draws nothing and
// takes no taps. An empty text is never told. Its role keeps Orca from taking quick tellings
// for a flood and dropping them.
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
        if (spoken.length > 0)
            announcer.told(spoken)
    }
    onTold: spoken => announcer.Accessible.announce(spoken, Accessible.Polite)
    onTextChanged: announcer.say(announcer.text)
    Component.onCompleted: announcer.say(announcer.text)
}

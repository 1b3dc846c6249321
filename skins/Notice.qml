pragma ComponentBehavior: Bound

import QtQuick

// A screen's notice as every look draws it: a NoticeDialog made only while it has a text.
// The dialog is built on the controls library; a screen that otherwise does without it
// (the home screen, the first thing the game draws) thus does not load that library
// before it is needed.
Loader {
    id: notice

    property string text
    property string detail
    // The screen's dialog unit and its smallest touch area, in pixels.
    required property real unit
    required property real fingertip
    signal accepted()

    active: text.length > 0
    // By address, not by type: naming the type here would load its imports with this file.
    Component.onCompleted: setSource(Qt.resolvedUrl("NoticeDialog.qml"),
                                              { unit: notice.unit, fingertip: notice.fingertip })

    Binding { target: notice.item; property: "unit"; value: notice.unit; when: notice.item !== null }
    Binding { target: notice.item; property: "text"; value: notice.text; when: notice.item !== null }
    Binding { target: notice.item; property: "detail"; value: notice.detail; when: notice.item !== null }
    Connections {
        target: notice.item
        ignoreUnknownSignals: true
        function onAccepted() { notice.accepted() }
    }
}

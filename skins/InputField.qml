pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quibbet.Style

// A text input in the game's look. No suggestions or composing that could slip in other
// characters (some keyboards keep predicting unless the text is also marked sensitive),
// and no capital forced in: the text is kept as typed.
TextField {
    id: field

    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin | Qt.ImhSensitiveData
    color: Theme.text
    selectionColor: Theme.inputBorder
    selectedTextColor: Theme.inputBackground
    placeholderTextColor: Theme.dimText
    font.family: Theme.dr2
    verticalAlignment: TextInput.AlignVCenter

    // What typing and Backspace changed is told to a screen reader, as a desktop's text
    // fields tell it; a text filled in by the screen is not typed, and not told.
    property string echoed
    onTextChanged: { if (field.activeFocus) TextEcho.changed(field, field.echoed, field.text); field.echoed = field.text }
    background: Rectangle {
        radius: field.height * 0.18
        color: Theme.inputBackground
        border.color: field.activeFocus ? Theme.accent : Theme.inputBorder
        border.width: Math.max(1, field.height * 0.04)
    }
    FocusRing {
        control: field
        radius: field.height * 0.18
    }
}

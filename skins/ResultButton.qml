pragma ComponentBehavior: Bound

import QtQuick
import Quibbet

// A result screen's button: a picture and a word, sized by the screen's result layout.
PictureButton {
    required property resultLayout layout

    pictureSize: layout.pictureSize
    fontSize: layout.buttonFont
}

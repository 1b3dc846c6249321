import QtQuick

// Puts its content where the screen's layout says: a rectangle in the look's
// coordinates. Controls inside fill it.
Item {
    property rect frame
    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height
}

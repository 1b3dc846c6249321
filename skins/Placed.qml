pragma ComponentBehavior: Bound

import QtQuick

// Puts its content where the screen's layout says: a rectangle in the look's
// coordinates. Controls inside fill it; a text takes its width and height by
// binding rather than by anchors, which would lay it out at no width first and
// centre it a fraction of a pixel apart.
Item {
    property rect frame
    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height
}

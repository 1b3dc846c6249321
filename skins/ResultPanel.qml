pragma ComponentBehavior: Bound

import QtQuick
import Quibbet.Style

// The rounded panel a result screen's labels stand on.
Rectangle {
    color: Theme.chrome
    opacity: Theme.panelOpacity
}

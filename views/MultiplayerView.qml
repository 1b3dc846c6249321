pragma ComponentBehavior: Bound

import Quibbet

// The board and round of the two-player game; everything it shows comes from the screen.
GameScreenLook {}

pragma ComponentBehavior: Bound

import Quibbet

// The board and round of gameView; everything it shows comes from the screen.
GameScreenLook {}

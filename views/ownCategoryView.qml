pragma ComponentBehavior: Bound

import Quibbet

// The board and round of ownCategoryView; everything it shows comes from the screen.
GameScreenLook {}

#pragma once

class ScreenNavigator;

// Makes every screen of the game known to the navigator with its QML look.
// A screen that is not listed here does not exist for the game.
void registerScreens(ScreenNavigator &navigator);

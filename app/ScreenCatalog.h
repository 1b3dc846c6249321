#pragma once

#include <QUrl>

class ScreenNavigator;

// Makes every screen of the game known to the navigator with its QML look: the
// screens the build declares with quibbet_screen(). A screen that is not declared
// there does not exist for the game.
void registerScreens(ScreenNavigator &navigator);
// Where the look of the screen with this class name is.
QUrl screenLook(const QString &screen);

#pragma once

#include <QString>

// What the screens are called: the title an action bar shows, the window's title while
// the screen is on top, what a screen reader says as it comes, and where a back button
// that leads there goes. A game screen is called by its category instead (its own title).
namespace ScreenTitle {
inline const QString gameName = QStringLiteral("Quibbet");

// The screen's title by its name; empty for a screen called by what it shows.
QString of(const QString &screen);
// Where a way back to the screen leads, as said after "til": its title, and for the
// home screen "startsiden".
QString placeOf(const QString &screen);
// The window's title while a screen of this title is on top: "Kategorier – Quibbet".
QString windowTitle(const QString &title);
} // namespace ScreenTitle

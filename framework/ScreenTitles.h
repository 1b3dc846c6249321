#pragma once

#include <QString>

struct QMetaObject;

// What the screens are called: the title an action bar shows, the window's title while
// the screen is on top, what a screen reader says as it comes, and where a back button
// that leads there goes. Each screen class declares its own with Q_CLASSINFO("title",
// "Kategorier"), so the navigator can say it for a screen that is not built; a game screen
// is called by its category instead (its own title()).
namespace ScreenTitle {
inline const QString gameName = QStringLiteral("Quibbet");

// The title a screen class declares; empty for one called by what it shows.
QString of(const QMetaObject &screen);
// Where a way back to a screen of this class leads, as said after "til": the "place" it
// declares (the home screen's "startsiden"), else its title.
QString placeOf(const QMetaObject &screen);
// The window's title while a screen of this title is on top: "Kategorier – Quibbet".
QString windowTitle(const QString &title);
} // namespace ScreenTitle

#pragma once

#include "TestGame.h"

#include <QQuickItem>
#include <QStringList>

// Steps a player takes through the real window, for tests that play whole games.
namespace PlayerSteps {

// The next deal takes word `index` of a list of `count` words.
inline void dealNext(TestGame &game, int index, qsizetype count)
{
    game.random.upcoming.push_back(double(index) / double(count));
}

// Taps the keys of these letters one after another, each where it is on the screen.
inline bool tapLetters(TestGame &game, const QString &letters)
{
    for (const QChar letter : letters)
        if (!game.tap(QString(letter)))
            return false;
    return true;
}

// From the home screen through the chooser into the category with this title,
// scrolled to its row as a person would.
inline bool openCategory(TestGame &game, const QString &title, int row)
{
    if (!game.tap(QStringLiteral("Spill")))
        return false;
    QQuickItem *list = game.findNamed(QStringLiteral("myList"));
    if (!list)
        return false;
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
    game.settle();
    return game.tap(title);
}

// The typist's word on the two-player word entry, typed and played.
inline bool typeWord(TestGame &game, const QString &word)
{
    if (!game.findAccessible(QStringLiteral("Ordet skrive")))
        return false;
    game.type(word);
    return game.tap(QStringLiteral("Spill ordet"));
}

} // namespace PlayerSteps

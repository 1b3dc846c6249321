#pragma once

#include "GameKeyNames.h"
#include "TestGame.h"
#include "store/PropertyStore.h"

#include <QQuickItem>
#include <QStringList>

#include <memory>

// Steps a player takes through the real window, for tests that play whole games.
namespace PlayerSteps {

// The animals these games deal, in list order: a draw of i / count deals word i.
inline const QStringList animals{QStringLiteral("hund"), QStringLiteral("katt"), QStringLiteral("elg"),
                                 QStringLiteral("ulv")};
// Letters in none of the animals: ten of them lose any of them.
inline const QString tenWrongLetters = QStringLiteral("CFIJMPQRWX");

// The game started on a small phone, with the animals as the built-in category's
// list; null if it did not come up.
inline std::unique_ptr<TestGame> startWithAnimals()
{
    auto game = std::make_unique<TestGame>();
    if (!game->start({360, 640}))
        return nullptr;
    // The home screen has seeded the store; this list is the tests' own.
    game->store().write(StoreKey::wordList(QStringLiteral("Tiere")), makeTextList(animals));
    return game;
}

// The next deal takes word `index` of a list of `count` words.
inline void dealNext(TestGame &game, int index, qsizetype count)
{
    game.random.upcoming.push_back(double(index) / double(count));
}

// Once a single-player visit is over (its last word lost, or the game left) every
// round it played was either won or lost: the lifetime counters must add up.
inline bool playedIsWonPlusLost(const PropertyStore &store)
{
    const qint64 played = store.read(StoreKey::roundsPlayed).positiveOrZero();
    const qint64 won = store.read(StoreKey::roundsWon).positiveOrZero();
    const qint64 lost = store.read(StoreKey::roundsLost).positiveOrZero();
    if (played == won + lost)
        return true;
    qWarning("played %lld, won %lld, lost %lld", played, won, lost);
    return false;
}

// The steps below return what went wrong, or an empty text when all went as a player
// would expect: QCOMPARE(step(...), QString()) shows the fault.

// A tap on the control with this accessible name, or why there was none.
inline QString tapStep(TestGame &game, const QString &name)
{
    if (!game.findAccessible(name))
        return QStringLiteral("no control \"%1\" in view").arg(name);
    if (!game.tap(name))
        return QStringLiteral("the tap on \"%1\" did not land, or the screen did not settle after it").arg(name);
    return {};
}

// Taps the keys of these letters one after another, each where it is on the screen.
inline QString tapLetters(TestGame &game, const QString &letters)
{
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (const QString fault = tapStep(game, QString(letters.at(i))); !fault.isEmpty())
            return QStringLiteral("letter %1 of \"%2\": %3").arg(i + 1).arg(letters, fault);
    return {};
}

// From the home screen through the chooser into the category with this title,
// scrolled to its row as a person would.
inline QString openCategory(TestGame &game, const QString &title, int row)
{
    if (const QString fault = tapStep(game, QStringLiteral("Spill")); !fault.isEmpty())
        return fault;
    QQuickItem *list = game.findNamed(QStringLiteral("myList"));
    if (!list)
        return QStringLiteral("the chooser shows no list");
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
    if (!game.settle())
        return QStringLiteral("the chooser did not settle at row %1").arg(row);
    if (const QString fault = tapStep(game, title); !fault.isEmpty())
        return QStringLiteral("row %1: %2").arg(row).arg(fault);
    return {};
}

// The typist's word on the two-player word entry, typed and played.
inline QString typeWord(TestGame &game, const QString &word)
{
    if (!game.findAccessible(QStringLiteral("Ordet skrive")))
        return QStringLiteral("no word entry in view");
    game.type(word);
    return tapStep(game, QStringLiteral("Spill ordet"));
}

} // namespace PlayerSteps

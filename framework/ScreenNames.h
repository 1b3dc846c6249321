/*
 * Holds the string keys under which screens are registered, pushed and looked up in the navigator.
 * The constants' identifiers and their values often differ, so callers go through the constant and
 * don't spell out the string. A push of a name that was never registered is dropped without a
 * message, which is why the full list exists for checking.
 */
#pragma once

#include <QString>
#include <QStringList>

// The screens by their class names; the navigator builds them from these.
namespace ScreenName {
// The navigator matches these as hash keys, so case counts and a changed value must reach whatever
// registers the screen.
inline const QString home = QStringLiteral("quibbet_esHomeView");
inline const QString chooseGame = QStringLiteral("chooseGame");
inline const QString gameView = QStringLiteral("gameView");
inline const QString ownCategoryView = QStringLiteral("ownCategoryView");
inline const QString lost = QStringLiteral("VerlorenView");
inline const QString twoPlayerEntry = QStringLiteral("zweispielerView");
inline const QString twoPlayerRound = QStringLiteral("MultiplayerView");
inline const QString twoPlayerResult = QStringLiteral("ErgebnisMultiplayerView");
inline const QString statistics = QStringLiteral("StatistikView");
inline const QString settings = QStringLiteral("Einstellungen");
inline const QString categoryEditor = QStringLiteral("editKategorien");
inline const QString addNewCategory = QStringLiteral("addNewCategory");
inline const QString editWords = QStringLiteral("editWords");
inline const QString addNewWord = QStringLiteral("addNewWord");
inline const QString editTheWord = QStringLiteral("editTheWord");
inline const QString importCategory = QStringLiteral("importCategory");

// Every name above, for the check that each one is a screen of the game.
inline QStringList all()
{
    // Kept by hand: a constant added above but not here escapes the check.
    return {home,           chooseGame,      gameView,    ownCategoryView, lost,           twoPlayerEntry,
            twoPlayerRound, twoPlayerResult, statistics,  settings,        categoryEditor, addNewCategory,
            editWords,      addNewWord,      editTheWord, importCategory};
}
} // namespace ScreenName

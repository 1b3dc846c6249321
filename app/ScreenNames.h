/*
 * Constants for the texts that screens are looked up by, so that callers need not spell out a
 * class name themselves.
 */
#pragma once

#include <QString>

// The screens by their class names; the navigator builds them from these.
namespace ScreenName {
// Each text has to equal, letter for letter, the class name that registerScreens() registers; the
// constant's own name is free to differ, as with lost and VerlorenView.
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
} // namespace ScreenName

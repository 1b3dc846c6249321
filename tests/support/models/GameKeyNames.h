#pragma once

#include "GameKeyNames.h"
#include "models/GameKeys.h"
#include "models/Models.h"

// The game's keys by the short names the tests pin the stored file with. Each is the
// model's own declaration, so there is no second list of names to keep in step.
namespace StoreKey {
inline const QString &soundOn = Settings::soundKey.name;
inline const QString &soundOnValue = Settings::onValue;
inline const QString &soundOffValue = Settings::offValue;
inline const QString &ownCategoryNames = WordLists::ownNamesKey.name;

inline const QString &roundsPlayed = LifetimeStats::roundsPlayedKey.name;
inline const QString &roundsWon = LifetimeStats::roundsWonKey.name;
inline const QString &roundsLost = LifetimeStats::roundsLostKey.name;

inline const QString &twoPlayerRounds = TwoPlayerMatch::roundsKey.name;
inline const QString &twoPlayerWins1 = TwoPlayerMatch::wins1Key.name;
inline const QString &twoPlayerWins2 = TwoPlayerMatch::wins2Key.name;
inline const QString &twoPlayerTypist = TwoPlayerMatch::typistKey.name;

inline const QString &editSelectedList = EditorSelection::listKey.name;
inline const QString &editSelectedListKey = EditorSelection::listKeyKey.name;

using GameKeys::isGameKey;
using GameKeys::ownWordList;
} // namespace StoreKey

#pragma once

#include <QString>
#include <QStringList>

// Every key the game stores, in one place. Per-category keys are a fixed prefix
// followed by the category key (built-in) or the category's name (own).
namespace StoreKey {
inline const QString soundOn = QStringLiteral("soundAn");
inline const QString ownCategoryNames = QStringLiteral("ownCategoryNames");

inline const QString roundsPlayed = QStringLiteral("gespielteRundenInsgesamt");
inline const QString roundsWon = QStringLiteral("gewonneneRundenInsgesamt");
inline const QString roundsLost = QStringLiteral("verloreneRundenInsgesamt");

inline const QString twoPlayerRounds = QStringLiteral("insgesamteRundenMultiplayer");
inline const QString twoPlayerWins1 = QStringLiteral("gewonneneSpieler1");
inline const QString twoPlayerWins2 = QStringLiteral("gewonneneSpieler2");
// Not whose turn it is: the player who typed the last word (a new match stores 2).
inline const QString twoPlayerTypist = QStringLiteral("SpieleranderReihe");

inline const QString editSelectedList = QStringLiteral("ausgewaehlteEditKategorie");
inline const QString editSelectedListKey = QStringLiteral("ausgewaehlteEditKategorieName");

inline const QString wordListPrefix = QStringLiteral("Woerter");
inline const QString recordPrefix = QStringLiteral("aktuellerRekord");
// Not the words solved: the words already dealt, the used-word list.
inline const QString usedWordsPrefix = QStringLiteral("succeeded");

inline QString wordList(const QString &categoryKey)
{
    return wordListPrefix + categoryKey;
}
inline QString record(const QString &category)
{
    return recordPrefix + category;
}
inline QString usedWords(const QString &category)
{
    return usedWordsPrefix + category;
}
// Whether a text is one of the game's own keys: a fixed key, or one that begins
// with a per-category prefix (a word list, a record, a used-word list). Without
// regard to case, it also finds texts that only look like one.
inline bool isGameKey(const QString &key, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    static const QStringList fixed{soundOn,         ownCategoryNames, roundsPlayed,       roundsWon,
                                   roundsLost,      twoPlayerRounds,  twoPlayerWins1,     twoPlayerWins2,
                                   twoPlayerTypist, editSelectedList, editSelectedListKey};
    return fixed.contains(key, cs) || key.startsWith(wordListPrefix, cs) || key.startsWith(recordPrefix, cs)
           || key.startsWith(usedWordsPrefix, cs);
}

// An own category's word list lies under its name itself. A name that is one of
// the game's own keys has no list of its own (an empty key, which holds nothing),
// so nothing done to an own category can change a setting, a counter or another list.
inline QString ownWordList(const QString &name)
{
    return isGameKey(name) ? QString() : name;
}

// The value of "soundAn" that means on; every other value means off.
inline const QString soundOnValue = QStringLiteral("ja");
inline const QString soundOffValue = QStringLiteral("nein");
} // namespace StoreKey

#pragma once

#include <QString>

// The per-category keys: a fixed prefix followed by the category key (built-in) or the
// category's name (own). The models declare them (models/GameKeys.h gathers every key the
// game keeps); the store knows the word lists' for its built-in categories.
namespace StoreKey {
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
} // namespace StoreKey

#pragma once

#include <QString>
#include <QStringList>

// Which stored words a round can deal. The board holds at most ten letters, and
// "nix" is the used-word list's marker, so neither can ever come up in play.
namespace WordRules {
inline constexpr qsizetype maxLetters = 10;
inline const QString usedWordsMarker = QStringLiteral("nix");

inline bool isDealable(const QString &word)
{
    return !word.isEmpty() && word.size() <= maxLetters
        && word.compare(usedWordsMarker, Qt::CaseInsensitive) != 0;
}

inline bool hasDealableWord(const QStringList &words)
{
    for (const QString &word : words)
        if (isDealable(word))
            return true;
    return false;
}
} // namespace WordRules

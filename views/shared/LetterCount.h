#pragma once

#include <QString>

// The texts beside a word input that say how long the word may be and how long it is,
// the same on every screen that takes a word.
namespace LetterCount {
// "maksimalt 10 tegn"
inline QString limitText(qsizetype limit)
{
    return QStringLiteral("maksimalt %1 tegn").arg(limit);
}

// "3 / 10", as the screen shows it.
inline QString fillText(qsizetype count, qsizetype limit)
{
    return QStringLiteral("%1 / %2").arg(count).arg(limit);
}

// "3 av 10 tegn", as a screen reader says it.
inline QString fillSpoken(qsizetype count, qsizetype limit)
{
    return QStringLiteral("%1 av %2 tegn").arg(count).arg(limit);
}
} // namespace LetterCount

#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string_view>

// Which stored words a round can deal: the one rule that the game screens and the
// category chooser share. The board holds at most ten letters, each one a key of
// the keyboard (A to Z, Å, Æ, Ø), and "nix" is the used-word list's marker, so no
// other word can ever come up in play.
namespace WordRules {
inline constexpr qsizetype maxLetters = 10;
// The shortest word the two-player entry hands over.
inline constexpr qsizetype minLetters = 2;
// The keyboard's 29 letters in the keys' order, in lower case: the one alphabet the
// board's keys, the deal and the inputs take their letters from.
inline constexpr std::u16string_view alphabet = u"abcdefghijklmnopqrstuvwxyzåæø";

// The keyboard's letters in upper case, as the keys show them.
inline const QStringList &keyboardLetters()
{
    static const QStringList letters = [] {
        QStringList upper;
        for (const char16_t letter : alphabet)
            upper.append(QChar(letter).toUpper());
        return upper;
    }();
    return letters;
}

// The keyboard's letters in both cases, as a character class for input restrictions.
inline const QString letterClass = [] {
    const QString lower = QString::fromUtf16(alphabet.data(), qsizetype(alphabet.size()));
    return lower + lower.toUpper();
}();
inline const QString usedWordsMarker = QStringLiteral("nix");

// The lower-case form that words and letters are compared in. QString folds by the
// Unicode tables alone (Å to å, Æ to æ, Ø to ø), never by the locale.
inline QString foldCase(const QString &text)
{
    return text.toLower();
}

// One of the keyboard's 29 letters, in lower case.
inline bool isKeyboardLetter(QChar lower)
{
    return alphabet.find(lower.unicode()) != std::u16string_view::npos;
}

// Whether a folded word fits the board and can be spelt on the keyboard.
inline bool fitsTheBoard(const QString &folded)
{
    return !folded.isEmpty() && folded.size() <= maxLetters
           && std::all_of(folded.begin(), folded.end(), isKeyboardLetter);
}

// Whether a word of a list can ever be dealt: it fits the board and is not the marker.
inline bool isDealable(const QString &word)
{
    const QString folded = foldCase(word);
    return fitsTheBoard(folded) && folded != usedWordsMarker;
}

inline bool hasDealableWord(const QStringList &words)
{
    return std::any_of(words.begin(), words.end(), isDealable);
}
} // namespace WordRules

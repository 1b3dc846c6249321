#pragma once

#include "rules/WordRules.h"

#include <QString>
#include <QStringList>

#include <chrono>

class PropertyStore;
class RandomSource;

// The category screens' word deck: the random pick that deals no word twice until
// the cycle starts again. The used-word list is kept in the store under its key
// and saved whenever it changes, so the cycle runs on across visits and restarts. It is
// kept as dealt: a word since changed in the editor stays in it and counts towards the
// reset point.
class WordDeck
{
public:
    // The used-word list starts with this marker, so it is never empty and "nix" is never dealt.
    static inline const QString &sentinel = WordRules::usedWordsMarker;
    // The used-word list is emptied when a pick hits a used word while the list,
    // marker included, is at most this many entries short of the word count.
    static constexpr int resetMargin = 12;
    // How long the board waits for a fresh word after the list was emptied.
    static constexpr std::chrono::milliseconds retryPause{800};

    enum class Outcome {
        Dealt,          // the word is dealt and marked as used
        DealAfterPause, // the word was used; the list was emptied, deal again after retryPause
        NoWord,         // the list holds no word the board can show
    };
    struct Pick
    {
        Outcome outcome;
        QString word; // folded; for DealAfterPause the used word that was hit
        int index;    // the last index drawn
    };

    WordDeck(PropertyStore &store, RandomSource &random);

    // The category's words and the key its used-word list lies under.
    void useWords(const QStringList &words, const QString &usedWordsKey);
    // As last loaded or saved by a pick.
    const QStringList &succeededWords() const { return m_used; }

    // The index the pick reads for a draw r from [0, 1) over a list of count words:
    // r × count rounded half-units upward, so it lies between 0 and count.
    static int indexForDraw(double r, int count);
    // A fresh draw from the random source over the words.
    int drawIndex() const;
    // The index of the first entry exactly equal to the text, or -1.
    static int _isInArray(const QString &text, const QStringList &list);

    bool hasWordToDeal() const { return WordRules::hasDealableWord(m_words); }
    // Picks a word not dealt since the used-word list was last emptied, starting at the
    // drawn index; a word it cannot deal now is followed by one more draw, among the words
    // it can end on (which is what drawing again until one is hit comes to), so a deal takes
    // at most two draws and a stuck random source cannot hang the game.
    Pick pick(int index);
    // The share of the draws that read the word at this position of count words: the first
    // word half of the others', the last one and a half.
    static double shareOf(int position, int count);

private:
    Pick deal(const QString &folded, int index);
    void startCycleAgain();
    void loadSucceededWords();
    void saveSucceededWords();

    PropertyStore &m_store;
    RandomSource &m_random;
    QStringList m_words;
    QString m_usedWordsKey;
    QStringList m_used;
};

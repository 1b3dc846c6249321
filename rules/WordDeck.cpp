#include "rules/WordDeck.h"

#include "rules/RandomSource.h"
#include "store/PropertyStore.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using WordRules::fitsTheBoard;
using WordRules::foldCase;

WordDeck::WordDeck(PropertyStore &store, RandomSource &random) : m_store(store), m_random(random) {}

void WordDeck::useWords(const QStringList &words, const QString &usedWordsKey)
{
    m_words = words;
    m_usedWordsKey = usedWordsKey;
}

int WordDeck::indexForDraw(double r, int count)
{
    const double scaled = std::round(r * count); // halves away from zero, upward for r ≥ 0
    // A source that strays outside [0, 1) still yields an index the pick can read.
    if (!(scaled > 0))
        return 0;
    return scaled >= count ? count : int(scaled);
}

int WordDeck::drawIndex() const
{
    return indexForDraw(m_random.next(), int(m_words.size()));
}

int WordDeck::_isInArray(const QString &text, const QStringList &list)
{
    return int(list.indexOf(text));
}

WordDeck::Pick WordDeck::pick(int index)
{
    loadSucceededWords();
    if (!hasWordToDeal())
        return {Outcome::NoWord, {}, index};
    const int count = int(m_words.size());
    // Words hit that cannot be dealt now are followed by a fresh draw within the same pick.
    for (int draws = 1;; ++draws) {
        // The top half-unit rounds up to count, which reads as the last word.
        const int position = std::clamp(index, 0, count - 1);
        const QString folded = foldCase(m_words.at(position));
        if (fitsTheBoard(folded)) {
            if (isFresh(folded))
                return deal(folded, index);
            // Nearly used up, or no fresh word left at all (which long words can hide
            // from the count): start the cycle again and deal after a short pause.
            if (m_used.size() + resetMargin >= count || !hasFreshWord()) {
                startCycleAgain();
                return {Outcome::DealAfterPause, folded, index};
            }
        }
        if (draws == maxDrawsPerDeal)
            return dealNextFreshWordFrom(position, index);
        index = drawIndex();
    }
}

WordDeck::Pick WordDeck::dealNextFreshWordFrom(int position, int index)
{
    if (!hasFreshWord())
        startCycleAgain();
    const int count = int(m_words.size());
    for (int step = 0; step < count; ++step) {
        const QString folded = foldCase(m_words.at((position + step) % count));
        if (fitsTheBoard(folded) && isFresh(folded))
            return deal(folded, index);
    }
    return {Outcome::NoWord, {}, index}; // not reached while the list holds a word to deal
}

WordDeck::Pick WordDeck::deal(const QString &folded, int index)
{
    m_used.append(folded);
    saveSucceededWords();
    return {Outcome::Dealt, folded, index};
}

bool WordDeck::isFresh(const QString &folded) const
{
    return _isInArray(folded, m_used) < 0;
}

bool WordDeck::hasFreshWord() const
{
    return std::any_of(m_words.begin(), m_words.end(), [this](const QString &word) {
        const QString folded = foldCase(word);
        return fitsTheBoard(folded) && isFresh(folded);
    });
}

void WordDeck::startCycleAgain()
{
    m_used = QStringList{sentinel};
    saveSucceededWords();
}

void WordDeck::loadSucceededWords()
{
    const StoreValue stored = m_store.read(m_usedWordsKey);
    const TextList list = stored.list();
    const bool marked = list && !list->isEmpty() && list->first() == sentinel;
    // Missing, or a list that lost its marker: start it with the marker, keeping any words it held.
    m_used = list ? *list : QStringList();
    if (!marked)
        m_used.prepend(sentinel);
    // A word edited out of the category is no longer one of its words: left in the used
    // list it would count towards the cycle and start it again too early.
    QSet<QString> words;
    for (const QString &word : std::as_const(m_words))
        words.insert(foldCase(word));
    const auto dropped = m_used.removeIf(
        [&words](const QString &used) { return used != sentinel && !words.contains(used); });
    if (!marked || dropped > 0)
        saveSucceededWords();
}

void WordDeck::saveSucceededWords()
{
    m_store.write(m_usedWordsKey, makeTextList(m_used));
    m_store.requestSave();
}

#include "rules/WordDeck.h"

#include "rules/RandomSource.h"
#include "store/PropertyStore.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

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

double WordDeck::shareOf(int position, int count)
{
    // The index rounds r × count half-units upward and reads count as the last word.
    if (count == 1)
        return 1.0;
    if (position == 0)
        return 0.5;
    return position == count - 1 ? 1.5 : 1.0;
}

WordDeck::Pick WordDeck::pick(int index)
{
    loadSucceededWords();
    if (!hasWordToDeal())
        return {Outcome::NoWord, {}, index};
    const int count = int(m_words.size());
    // Built once a deal, so each look-up below costs the same on any list.
    const QSet<QString> used(m_used.cbegin(), m_used.cend());
    const bool nearlyUsedUp = m_used.size() + resetMargin >= count;

    // The top half-unit rounds up to count, which reads as the last word.
    const int position = std::clamp(index, 0, count - 1);
    const QString folded = foldCase(m_words.at(position));
    if (fitsTheBoard(folded)) {
        if (!used.contains(folded))
            return deal(folded, index);
        if (nearlyUsedUp) {
            startCycleAgain();
            return {Outcome::DealAfterPause, folded, index};
        }
    }

    // Drawing again until a draw reads a word the deal can end on (a fresh one, or near the
    // reset point a used one, which starts the cycle again) is one draw among those words,
    // each with the share the index's rounding gives it: late in a long list's cycle the
    // repeated draws would take hundreds of tries.
    struct Candidate
    {
        int position;
        QString folded;
        bool fresh;
    };
    std::vector<Candidate> candidates;
    double total = 0;
    bool anyFresh = false;
    for (int i = 0; i < count; ++i) {
        QString word = foldCase(m_words.at(i));
        if (!fitsTheBoard(word))
            continue;
        const bool fresh = !used.contains(word);
        if (!fresh && !nearlyUsedUp)
            continue;
        anyFresh = anyFresh || fresh;
        total += shareOf(i, count);
        candidates.push_back({i, std::move(word), fresh});
    }
    if (!anyFresh) {
        // No fresh word left at all (long words and edits can hide that from the count).
        startCycleAgain();
        return {Outcome::DealAfterPause, folded, index};
    }
    const double r = m_random.next();
    // A source that strays outside [0, 1) still reads a word.
    double left = (r > 0 && r < 1 ? r : 0) * total;
    const Candidate *chosen = &candidates.back();
    for (const Candidate &candidate : candidates) {
        const double share = shareOf(candidate.position, count);
        if (left < share) {
            chosen = &candidate;
            break;
        }
        left -= share;
    }
    if (chosen->fresh)
        return deal(chosen->folded, chosen->position);
    startCycleAgain();
    return {Outcome::DealAfterPause, chosen->folded, chosen->position};
}

WordDeck::Pick WordDeck::deal(const QString &folded, int index)
{
    m_used.append(folded);
    saveSucceededWords();
    return {Outcome::Dealt, folded, index};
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
    if (!marked) {
        m_used.prepend(sentinel);
        saveSucceededWords();
    }
    // Words since changed in the editor stay as dealt: they count towards the reset point,
    // which so comes earlier, and other readers of the file find the list as it was dealt.
}

void WordDeck::saveSucceededWords()
{
    m_store.write(m_usedWordsKey, makeTextList(m_used));
    m_store.requestSave();
}

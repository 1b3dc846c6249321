/*
 * Keeps the running match in the store and reads it back at each call. Changes are written without
 * asking for a save, and one signal serves all the properties.
 */
#include "models/TwoPlayerMatch.h"

#include "store/PropertyStore.h"

TwoPlayerMatch::TwoPlayerMatch(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store) {}

qint64 TwoPlayerMatch::rounds() const
{
    return m_store.read(roundsKey.name).positiveOrZero();
}

qint64 TwoPlayerMatch::winsOfPlayer1() const
{
    return m_store.read(wins1Key.name).positiveOrZero();
}

qint64 TwoPlayerMatch::winsOfPlayer2() const
{
    return m_store.read(wins2Key.name).positiveOrZero();
}

int TwoPlayerMatch::lastTypist() const
{
    return m_store.read(typistKey.name).toWholeNumber().value_or(0) == 1 ? 1 : 2;
}

void TwoPlayerMatch::startNew()
{
    m_store.write(roundsKey.name, 0);
    m_store.write(wins1Key.name, 0);
    m_store.write(wins2Key.name, 0);
    m_store.write(typistKey.name, 2);
    // Sent after all four writes, so a listener never reads a half-reset match.
    emit changed();
}

void TwoPlayerMatch::setTypist(int player)
{
    m_store.write(typistKey.name, player);
    emit changed();
}

qint64 TwoPlayerMatch::beginRound()
{
    // A missing or negative count reads as 0, so the first round is 1.
    const qint64 round = rounds() + 1;
    m_store.write(roundsKey.name, round);
    emit changed();
    return round;
}

void TwoPlayerMatch::scoreFor(int player)
{
    // Any number but 1 scores for player 2, here and in the count read below, so key and count
    // always belong together.
    const StoredKey &key = player == 1 ? wins1Key : wins2Key;
    m_store.write(key.name, (player == 1 ? winsOfPlayer1() : winsOfPlayer2()) + 1);
    emit changed();
}

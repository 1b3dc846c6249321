#pragma once

#include "models/StoredKey.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// The two-player match: the rounds played, each player's points and who typed the last
// word. Counts read as their leading whole number, 0 when absent or not above 0.
class TwoPlayerMatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(qint64 rounds READ rounds NOTIFY changed)
    Q_PROPERTY(qint64 winsOfPlayer1 READ winsOfPlayer1 NOTIFY changed)
    Q_PROPERTY(qint64 winsOfPlayer2 READ winsOfPlayer2 NOTIFY changed)
public:
    static inline const StoredKey roundsKey{QStringLiteral("insgesamteRundenMultiplayer")};
    static inline const StoredKey wins1Key{QStringLiteral("gewonneneSpieler1")};
    static inline const StoredKey wins2Key{QStringLiteral("gewonneneSpieler2")};
    // Not whose turn it is: the player who typed the last word (a new match stores 2).
    static inline const StoredKey typistKey{QStringLiteral("SpieleranderReihe")};
    static QList<const StoredKey *> keys() { return {&roundsKey, &wins1Key, &wins2Key, &typistKey}; }

    explicit TwoPlayerMatch(PropertyStore &store, QObject *parent = nullptr);

    qint64 rounds() const;
    qint64 winsOfPlayer1() const;
    qint64 winsOfPlayer2() const;
    // 1 or 2. Any stored value but 1 (a number or a text of its digits) reads as player 2
    // having typed, so that player 1 types the first word of a match.
    int lastTypist() const;
    // The other of the two: on the word entry the player who types the next word, in the
    // round the one who guesses the word just typed.
    int otherPlayer() const { return lastTypist() == 1 ? 2 : 1; }

    // A new match: no rounds, no points, and player 1 types the first word.
    void startNew();
    // The player who typed this round's word.
    void setTypist(int player);
    // A round begins: the count after it.
    qint64 beginRound();
    // The guesser solved the word: a point for that player (1 or 2).
    void scoreFor(int player);

signals:
    void changed();

private:
    PropertyStore &m_store;
};

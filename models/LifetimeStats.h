#pragma once

#include "models/StoredKey.h"
#include "store/StoreKeys.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// What the player has done over the game's whole life: the rounds of the category games
// played, won and lost, and each category's record (the most words solved in one visit).
// Each count reads as its leading whole number, 0 when absent or not above 0; each raise
// is saved at once.
class LifetimeStats : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(qint64 roundsPlayed READ roundsPlayed NOTIFY countsChanged)
    Q_PROPERTY(qint64 roundsWon READ roundsWon NOTIFY countsChanged)
    Q_PROPERTY(qint64 roundsLost READ roundsLost NOTIFY countsChanged)
public:
    static inline const StoredKey roundsPlayedKey{QStringLiteral("gespielteRundenInsgesamt")};
    static inline const StoredKey roundsWonKey{QStringLiteral("gewonneneRundenInsgesamt")};
    static inline const StoredKey roundsLostKey{QStringLiteral("verloreneRundenInsgesamt")};
    // Followed by the category's key (built-in) or name (own).
    static inline const StoredKey recordKey{StoreKey::recordPrefix, StoredKey::Kind::Prefix};
    static QList<const StoredKey *> keys() { return {&roundsPlayedKey, &roundsWonKey, &roundsLostKey, &recordKey}; }

    explicit LifetimeStats(PropertyStore &store, QObject *parent = nullptr);

    qint64 roundsPlayed() const;
    qint64 roundsWon() const;
    qint64 roundsLost() const;

    // A round began, or a word was solved (which begins the next round): the count after it.
    qint64 countRoundPlayed();
    // A word solved: it counts as won and as the start of the next round.
    qint64 countRoundWon();
    qint64 countRoundLost();

    // The store key of a category's record, which the lost screen is handed.
    static QString recordKeyOf(const QString &category) { return recordKey.under(category); }
    // The record stored under that key; 0 for a key that is no record's.
    qint64 recordAt(const QString &key) const;
    // A category's record, raised to this many words solved when that is more.
    qint64 record(const QString &category) const;
    // True when it was raised (and a save asked for).
    bool raiseRecord(const QString &category, qint64 wordsSolved);

signals:
    void countsChanged();

private:
    qint64 count(const StoredKey &key) const;
    qint64 raise(const StoredKey &key);

    PropertyStore &m_store;
};

/*
 * Keeps round counters and category records directly in the store, with no copy here, so a getter
 * shows what is stored at that moment. Counters go up through raise, which tells bound properties;
 * records go through raiseRecord, which writes only a higher number and sends no signal.
 */
#include "models/LifetimeStats.h"

#include "store/PropertyStore.h"

LifetimeStats::LifetimeStats(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store) {}

qint64 LifetimeStats::count(const StoredKey &key) const
{
    return m_store.read(key.name).positiveOrZero();
}

qint64 LifetimeStats::raise(const StoredKey &key)
{
    const qint64 raised = m_store.raiseCounter(key.name);
    emit countsChanged();
    return raised;
}

qint64 LifetimeStats::roundsPlayed() const
{
    return count(roundsPlayedKey);
}

qint64 LifetimeStats::roundsWon() const
{
    return count(roundsWonKey);
}

qint64 LifetimeStats::roundsLost() const
{
    return count(roundsLostKey);
}

qint64 LifetimeStats::countRoundPlayed()
{
    return raise(roundsPlayedKey);
}

qint64 LifetimeStats::countRoundWon()
{
    // Two raises, so countsChanged is sent twice: 4 played and 3 won become 5 and 4, and the 4 is
    // returned.
    raise(roundsPlayedKey);
    return raise(roundsWonKey);
}

qint64 LifetimeStats::countRoundLost()
{
    return raise(roundsLostKey);
}

qint64 LifetimeStats::recordAt(const QString &key) const
{
    if (!recordKey.covers(key))
        return 0;
    return m_store.read(key).positiveOrZero();
}

qint64 LifetimeStats::record(const QString &category) const
{
    return m_store.read(recordKeyOf(category)).positiveOrZero();
}

bool LifetimeStats::raiseRecord(const QString &category, qint64 wordsSolved)
{
    // A tie is no new record: with 7 stored, 7 returns false and 8 is written.
    if (wordsSolved <= record(category))
        return false;
    m_store.write(recordKeyOf(category), wordsSolved);
    m_store.requestSave();
    return true;
}

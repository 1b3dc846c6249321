#pragma once

#include "store/PrivateFiles.h"
#include "store/PropertyStore.h"
#include "store/StoreFile.h"

#include <QMap>
#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(StoreValue)

// How a failed comparison prints a stored value: its kind and what it holds.
inline char *toString(const StoreValue &value)
{
    QString shown;
    if (value.isText())
        shown = QStringLiteral("text \"%1\"").arg(value.text());
    else if (value.isNumber())
        shown = QStringLiteral("number %1").arg(*value.toWholeNumber());
    else if (value.isList())
        shown = QStringLiteral("list [\"%1\"]").arg(value.list()->join(QStringLiteral("\", \"")));
    else
        shown = QStringLiteral("no value");
    return QTest::toString(shown);
}

// Every key with a copy of its value, to compare a store before and after something
// that must not touch it. Lists are copied: the store hands out its own lists, so a
// list changed in place would otherwise change the "before" side with it.
inline QMap<QString, StoreValue> storeContents(const PropertyStore &store)
{
    QMap<QString, StoreValue> all;
    for (const QString &key : store.keys()) {
        const StoreValue value = store.read(key);
        all.insert(key, value.isList() ? StoreValue(makeTextList(*value.list())) : value);
    }
    return all;
}

// The store as a restart would find it: what the live store was asked to save is written
// first, then the file is read by a store of its own.
inline PropertyStore storeOnDisk(PropertyStore &live)
{
    live.flush();
    return PropertyStore(live.filePath());
}

// The size of the file the store's values make now (a store with no values of unknown shapes).
inline qint64 fileSizeOf(const PropertyStore &store)
{
    QHash<QString, StoreValue> values;
    for (const QString &key : store.keys())
        values.insert(key, store.read(key));
    return StoreFile::encode(values, {}).size();
}

// Fills the store with one long text of the unit (and "x" for what is left), under a key
// the game does not know, until its file leaves the room kept for play and `room` bytes
// more; quick to encode, also when checked.
inline void fillUntilRoomIsLeft(PropertyStore &store, qint64 room, const QString &unit = QStringLiteral("x"))
{
    const QString filler = QStringLiteral("notat");
    store.write(filler, QString());
    const qint64 base = fileSizeOf(store);
    store.write(filler, unit);
    const qint64 perUnit = fileSizeOf(store) - base;
    const qint64 wanted = PrivateFiles::largestFile - PropertyStore::roomForPlay - room - base;
    store.write(filler, unit.repeated(wanted / perUnit) + QString(wanted % perUnit, u'x'));
}

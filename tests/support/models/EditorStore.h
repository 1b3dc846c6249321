#pragma once

#include "GameKeyNames.h"
#include "StoreContents.h"
#include "store/PropertyStore.h"

#include <QTest>
#include <QVariant>

// The editor's selection as the category editor list leaves it: the key of the
// selected word list, and under the selection key the very list stored there.
inline void selectForEditing(PropertyStore &store, const QString &listKey)
{
    store.write(StoreKey::editSelectedList, store.read(listKey).list());
    store.write(StoreKey::editSelectedListKey, listKey);
}

// A stored value in a form QCOMPARE prints: a list, a text, a number, or nothing.
inline QVariant shown(const StoreValue &value)
{
    if (value.isList())
        return QVariant(*value.list());
    if (value.isNumber())
        return QVariant(*value.toWholeNumber());
    if (value.isText())
        return QVariant(value.text());
    return {};
}

// What the store file holds under a key, as a fresh store reads it back.
inline QVariant onDisk(PropertyStore &store, const QString &key)
{
    const PropertyStore fresh = storeOnDisk(store);
    return shown(fresh.read(key));
}

// Whether two keys hold one shared list in the file, as read back by a fresh store.
inline bool shareOnDisk(PropertyStore &store, const QString &first, const QString &second)
{
    const PropertyStore fresh = storeOnDisk(store);
    const TextList a = fresh.read(first).list();
    return a && a == fresh.read(second).list();
}

// The selection and the list key hold one list, in memory and in the file.
inline void verifySelectionShares(PropertyStore &store, const QString &listKey)
{
    QVERIFY(store.read(listKey).list());
    QCOMPARE(store.read(StoreKey::editSelectedList).list(), store.read(listKey).list());
    QVERIFY(shareOnDisk(store, StoreKey::editSelectedList, listKey));
}

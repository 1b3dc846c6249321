#pragma once

#include "store/PropertyStore.h"

#include <QMap>

// Every key with its value, to compare a store before and after something that must not touch it.
inline QMap<QString, StoreValue> storeContents(const PropertyStore &store)
{
    QMap<QString, StoreValue> all;
    for (const QString &key : store.keys())
        all.insert(key, store.read(key));
    return all;
}

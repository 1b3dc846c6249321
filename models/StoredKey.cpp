#include "models/StoredKey.h"

bool StoredKey::covers(const QString &key, Qt::CaseSensitivity cs) const
{
    return kind == Kind::Prefix ? key.startsWith(name, cs) : key.compare(name, cs) == 0;
}

bool StoredKey::needsFirstValue(const StoreValue &stored) const
{
    if (!firstValue.hasValue())
        return false;
    // A value that is not a list reads as no list, so it is replaced like a missing one.
    return firstValue.isList() ? !stored.isList() : !stored.isSet();
}

#pragma once

#include "store/PropertyStore.h"

#include <QString>

// One key a model keeps in the store, declared where the model is: its name, whether it
// names one value or begins a family of them (a prefix followed by a category), and the
// value a first start writes under it, if any. The game's keys are the declared ones
// alone (GameKeys::declared()): which names are the game's, what a first start writes,
// and which names an own category may not take all come from these declarations.
struct StoredKey
{
    enum class Kind { Value, Prefix };

    QString name;
    Kind kind = Kind::Value;
    // Written at a first start (and wherever the stored value is missing or of no use):
    // a text where the stored value is not set, a list where it is not a list. No value:
    // nothing is written, and reading gives the model's own default.
    StoreValue firstValue = {};

    // The key of one member of a family: the prefix followed by the category.
    QString under(const QString &category) const { return name + category; }
    // Whether a text is this key, or one of its family; case-blind when asked, so that
    // texts that only look like one are found too.
    bool covers(const QString &key, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Whether the stored value needs the first value written over it.
    bool needsFirstValue(const StoreValue &stored) const;
};

#pragma once

#include "models/StoredKey.h"

#include <QList>
#include <QString>

class PropertyStore;

// The game's keys, as the models declare them: nothing else in the store is the game's
// but the own categories' word lists, each under its category's name.
namespace GameKeys {
// Every model's declarations, in one list.
const QList<const StoredKey *> &declared();

// Whether a text is one of the game's own keys: a declared key, or one that begins with a
// declared prefix (a word list, a record, a used-word list). Without regard to case, it
// also finds texts that only look like one.
bool isGameKey(const QString &key, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// An own category's word list lies under its name. A name that is one of the game's own
// keys has no list of its own (an empty key, which holds nothing), so nothing done to an
// own category can change a setting, a counter or another list.
QString ownWordList(const QString &name);
// Whether a new own category must not take this name, in any case: its word list would lie
// under one of the game's keys, or it would share a built-in category's record and used
// words.
bool isReservedName(const QString &name);
// Whether a category's word list can lie under this key: a built-in list key, or an own
// category's name that is none of the game's keys.
bool isWordListKey(const QString &key);

// First-run seeding: writes each declared first value and the built-in lists under every
// key that has no usable value yet; saves nothing.
void seed(PropertyStore &store);
} // namespace GameKeys

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PropertyStore;

// One built-in category: its internal key, what the player sees, and its word list.
struct BuiltInCategory
{
    QString key;         // names the category in store keys, e.g. "Tiere"
    QString displayName; // e.g. "Dyr"
    QString description; // the chooser's second line
    QString icon;        // base name of the picture under assets/icons
    QString wordListKey() const;
};

namespace Categories {
// The ten built-in categories, in the order the chooser and the editor list them.
const QList<BuiltInCategory> &builtIn();
const BuiltInCategory *byKey(const QString &key);
const BuiltInCategory *byDisplayName(const QString &displayName);
// The display name of a built-in key; a single space for a key that is not one.
QString displayNameForKey(const QString &key);

// The icon of every own category.
inline const QString ownIcon = QStringLiteral("eigene");
QString ownDescription(const QString &name);
// The own categories' names in the order they were made. A stored value that is
// not a list reads as none; empty names and repeats of a name are left out.
QStringList ownNames(const PropertyStore &store);
// Whether the name is one of those, without building the list.
bool isOwnName(const PropertyStore &store, const QString &name);
// Whether a new own category must not take this name, in any case: its word list
// would lie under one of the game's keys, or it would share a built-in category's
// record and used words.
bool isReservedName(const QString &name);
// Whether a category's word list can lie under this key: a built-in list key, or
// an own category's name that is none of the game's keys.
bool isWordListKey(const QString &key);

// The words a built-in category ships with, as read from the game's resources.
QStringList seedWords(const QString &categoryKey);
// The words of a word-list file: UTF-8, one word a line, blanks (and byte-order marks)
// around a word and empty lines left out.
QStringList wordsFromText(const QByteArray &utf8);

// First-run seeding: writes the defaults and the built-in lists under every key
// that has no value yet; saves nothing.
void seed(PropertyStore &store);
} // namespace Categories

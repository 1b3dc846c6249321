#pragma once

#include "models/StoredKey.h"
#include "store/StoreKeys.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// The categories' words: the built-in lists (under "Woerter" and the category's key), the
// own categories' names and their lists (each under its name itself), and what the games
// have dealt from each (under "succeeded" and the category).
class WordLists : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
public:
    static inline const StoredKey ownNamesKey{QStringLiteral("ownCategoryNames"), StoredKey::Kind::Value,
                                              makeTextList()};
    // Seeded per built-in category with the words it ships with (GameKeys::seed).
    static inline const StoredKey builtInListKey{StoreKey::wordListPrefix, StoredKey::Kind::Prefix};
    // Not the words solved: the words already dealt, the used-word list, with its marker.
    static inline const StoredKey usedWordsKey{StoreKey::usedWordsPrefix, StoredKey::Kind::Prefix};
    static QList<const StoredKey *> keys() { return {&ownNamesKey, &builtInListKey, &usedWordsKey}; }

    explicit WordLists(PropertyStore &store, QObject *parent = nullptr);

    // The list under a word-list key; none when it holds none.
    TextList words(const QString &wordListKey) const;

    // The own categories' names in the order they were made. A stored value that is not a
    // list reads as none; empty names and repeats of a name are left out.
    QStringList ownNames() const;
    static QStringList ownNames(const PropertyStore &store);
    // Whether the name is one of those, without building the list.
    bool isOwnName(const QString &name) const;
    static bool isOwnName(const PropertyStore &store, const QString &name);

    // Why a new own category cannot take a name; Addable when it can.
    enum class NewName { Addable, Reserved, Exists, NoRoom };
    // Reserved: one of the game's keys or a built-in category's in any case, or a name with
    // something other than a word list under it, which is not ours to overwrite. Exists: an
    // own category's name, in any case (WordRules::foldCase).
    NewName checkNewName(const QString &name, const QString &firstWord) const;
    // Adds the category (checked first): its name last, and the example word as its first
    // where no list lies under the name yet (one left behind comes back with its words).
    // Asks for a save.
    void addOwnCategory(const QString &name, const QString &firstWord);

private:
    PropertyStore &m_store;
};

/*
 * Tells the game's own store keys from names a player may use, and gives a store its first values.
 * The key tests look only at the text of a key, matched against the list from declared(); seed
 * walks the same list and is the one function here that touches the store. A key missing from its
 * model's keys() is therefore neither reserved nor seeded.
 */
#include "models/GameKeys.h"

#include "models/EditorSelection.h"
#include "models/LifetimeStats.h"
#include "models/Settings.h"
#include "models/TwoPlayerMatch.h"
#include "models/WordLists.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"

#include <algorithm>

namespace GameKeys {

const QList<const StoredKey *> &declared()
{
    // Built once, at the first call. It holds pointers to the models' static keys, which last as
    // long as the program, so callers may keep them.
    static const QList<const StoredKey *> keys = Settings::keys() + LifetimeStats::keys() + TwoPlayerMatch::keys()
                                                 + EditorSelection::keys() + WordLists::keys();
    return keys;
}

bool isGameKey(const QString &key, Qt::CaseSensitivity cs)
{
    const QList<const StoredKey *> &keys = declared();
    return std::any_of(keys.begin(), keys.end(), [&](const StoredKey *declared) { return declared->covers(key, cs); });
}

QString ownWordList(const QString &name)
{
    // Matched with case, unlike isReservedName: a name that differs from a declared key only in
    // case still has its own list here, though a new category could not take it.
    return isGameKey(name) ? QString() : name;
}

bool isReservedName(const QString &name)
{
    if (isGameKey(name, Qt::CaseInsensitive))
        return true;
    const QList<BuiltInCategory> &builtIn = Categories::builtIn();
    // The list prefix covers only prefix plus category, so a bare built-in key has to be compared
    // on its own.
    return std::any_of(builtIn.begin(), builtIn.end(), [&name](const BuiltInCategory &category) {
        return category.key.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool isWordListKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    if (!isGameKey(key))
        return true;
    // The prefix alone is not enough: what follows it must be the key of a built-in category, so a
    // made-up ending gives false.
    return WordLists::builtInListKey.covers(key) && Categories::byKey(key.mid(WordLists::builtInListKey.name.size()));
}

void seed(PropertyStore &store)
{
    // A prefix only begins other keys and has no value to seed. Usable values stay, so seeding
    // again is harmless: a missing "soundAn" becomes "ja", a stored "nein" is kept.
    for (const StoredKey *key : declared())
        if (key->kind == StoredKey::Kind::Value && key->needsFirstValue(store.read(key->name))) {
            // A list of its own for each store, never the declaration's.
            const StoreValue first = key->firstValue;
            store.write(key->name, first.isList() ? StoreValue(makeTextList(*first.list())) : first);
        }
    // The order in which the lists are seeded; the chooser keeps the table's order.
    static const QStringList seedOrder{QStringLiteral("Chemie"),  QStringLiteral("Sportler"), QStringLiteral("Comics"),
                                       QStringLiteral("Musiker"), QStringLiteral("Laender"),  QStringLiteral("Tiere"),
                                       QStringLiteral("Promis"),  QStringLiteral("Marken"),   QStringLiteral("Nahrung"),
                                       QStringLiteral("Staedte")};
    for (const QString &category : seedOrder) {
        // A value that is not a list reads as no list, so it is seeded like a missing one.
        const QString listKey = WordLists::builtInListKey.under(category);
        if (!store.read(listKey).isList())
            store.write(listKey, makeTextList(Categories::seedWords(category)));
    }
}

} // namespace GameKeys

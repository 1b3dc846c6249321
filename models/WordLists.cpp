#include "models/WordLists.h"

#include "models/GameKeys.h"
#include "rules/WordRules.h"
#include "store/PropertyStore.h"

#include <QSet>

#include <algorithm>

WordLists::WordLists(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store) {}

TextList WordLists::words(const QString &wordListKey) const
{
    return wordListKey.isEmpty() ? TextList() : m_store.read(wordListKey).list();
}

QStringList WordLists::ownNames() const
{
    return ownNames(m_store);
}

QStringList WordLists::ownNames(const PropertyStore &store)
{
    QStringList names;
    const TextList stored = store.read(ownNamesKey.name).list();
    if (!stored)
        return names;
    // A set beside the list, so the names are read once each however many there are.
    QSet<QString> seen;
    seen.reserve(stored->size());
    names.reserve(stored->size());
    for (const QString &name : std::as_const(*stored))
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    return names;
}

bool WordLists::isOwnName(const QString &name) const
{
    return isOwnName(m_store, name);
}

bool WordLists::isOwnName(const PropertyStore &store, const QString &name)
{
    const TextList stored = store.read(ownNamesKey.name).list();
    return !name.isEmpty() && stored && stored->contains(name);
}

WordLists::NewName WordLists::checkNewName(const QString &name, const QString &firstWord) const
{
    // The name is the key of the category's word list: it must not be one the game
    // keeps something else under, nor a built-in category's, whose record and used
    // words it would share.
    if (GameKeys::isReservedName(name))
        return NewName::Reserved;
    const TextList stored = m_store.read(ownNamesKey.name).list();
    const QString folded = WordRules::foldCase(name);
    if (stored && std::any_of(stored->cbegin(), stored->cend(), [&folded](const QString &own) {
            return WordRules::foldCase(own) == folded;
        }))
        return NewName::Exists;
    const StoreValue underName = m_store.read(name);
    if (underName.hasValue() && !underName.isList())
        return NewName::Reserved;
    // Asked with copies, as addOwnCategory would write them: the name last, and the first
    // word where no list lies under the name (one left behind keeps its words).
    const TextList names = makeTextList(stored ? *stored : QStringList());
    names->append(name);
    const StoreValue list = underName.isList() ? underName : StoreValue(makeTextList({firstWord}));
    if (!m_store.hasRoomFor({{ownNamesKey.name, names}, {name, list}}))
        return NewName::NoRoom;
    return NewName::Addable;
}

void WordLists::addOwnCategory(const QString &name, const QString &firstWord)
{
    const bool listThere = m_store.read(name).isList();
    // The names list changed in place where there is one, as every holder of it sees it.
    const TextList stored = m_store.read(ownNamesKey.name).list();
    const TextList names = stored ? stored : makeTextList();
    names->append(name);
    m_store.write(ownNamesKey.name, names);
    if (!listThere)
        m_store.write(name, makeTextList({firstWord}));
    m_store.requestSave();
}

#include "models/CategoryImport.h"

#include "models/GameKeys.h"
#include "models/WordLists.h"

#include "rules/InputRestriction.h"
#include "rules/WordRules.h"
#include "store/Categories.h"
#include "store/SharedFiles.h"

CategoryImport::CategoryImport(WordFile::Lines lines, const QString &fileName)
    : m_lines(std::move(lines)), m_fileName(fileName)
{
    m_suggestedName = asCategoryName(m_lines.name);
    if (m_suggestedName.isEmpty())
        m_suggestedName = asCategoryName(WordFile::nameFromFileName(fileName));
    if (m_suggestedName.isEmpty())
        m_suggestedName = QStringLiteral("Ordliste");
}

CategoryImport CategoryImport::fromFile(const QString &location)
{
    return CategoryImport(WordFile::load(location), SharedFiles::fileNameOf(location));
}

QString CategoryImport::asCategoryName(const QString &text)
{
    // As the new-category input keeps a name: letters and spaces, 30 characters at most.
    static const InputRestriction restriction(WordRules::letterClass + u' ', 30);
    return restriction.applied(text.simplified()).simplified();
}

QString CategoryImport::ownNameLike(const PropertyStore &store, const QString &name) const
{
    // Two own names differ in more than case (the new-category screen sees to it), so
    // the one found is the one the player means; an exact match wins where old data has both.
    const QStringList own = WordLists::ownNames(store);
    if (own.contains(name))
        return name;
    for (const QString &candidate : own)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

QString CategoryImport::listKey(const PropertyStore &store, const QString &name) const
{
    if (name.trimmed().isEmpty())
        return {};
    if (const QString own = ownNameLike(store, name); !own.isEmpty())
        return GameKeys::ownWordList(own);
    for (const BuiltInCategory &category : Categories::builtIn())
        if (category.displayName.compare(name, Qt::CaseInsensitive) == 0)
            return category.wordListKey();
    if (GameKeys::isReservedName(name))
        return {};
    // A value of another kind under the name is not ours to replace.
    const StoreValue underName = store.read(name);
    return underName.hasValue() && !underName.isList() ? QString() : name;
}

CategoryImport::Target CategoryImport::target(const PropertyStore &store, const QString &name) const
{
    if (m_lines.refusal != WordFile::Refusal::None)
        return Target::Refused;
    if (name.trimmed().isEmpty())
        return Target::NoName;
    const QString key = listKey(store, name);
    if (key.isEmpty())
        return Target::Reserved;
    // A list under the name that no category lists (its name lost from the names) comes
    // back as a new category, with its words kept.
    return key == name && !WordLists::isOwnName(store, name) ? Target::NewCategory : Target::Existing;
}

QString CategoryImport::targetName(const PropertyStore &store, const QString &name) const
{
    if (const QString own = ownNameLike(store, name); !own.isEmpty())
        return own;
    for (const BuiltInCategory &category : Categories::builtIn())
        if (category.displayName.compare(name, Qt::CaseInsensitive) == 0)
            return category.displayName;
    return name;
}

WordFile::Sorted CategoryImport::sorted(const PropertyStore &store, const QString &name) const
{
    const QString key = listKey(store, name);
    const TextList there = key.isEmpty() ? TextList() : store.read(key).list();
    return WordFile::sort(m_lines.words, there ? *there : QStringList());
}

QList<std::pair<QString, StoreValue>> CategoryImport::changes(const PropertyStore &store, const QString &name) const
{
    const QString key = listKey(store, name);
    const TextList there = store.read(key).list();
    QList<std::pair<QString, StoreValue>> values{
        {key, makeTextList((there ? *there : QStringList()) + sorted(store, name).kept)}};
    if (target(store, name) == Target::NewCategory) {
        const TextList names = store.read(WordLists::ownNamesKey.name).list();
        values.append({WordLists::ownNamesKey.name, makeTextList((names ? *names : QStringList()) << name)});
    }
    return values;
}

CategoryImport::Stored CategoryImport::check(const PropertyStore &store, const QString &name) const
{
    const Target where = target(store, name);
    if (where != Target::NewCategory && where != Target::Existing)
        return Stored::NotPossible;
    if (sorted(store, name).kept.isEmpty())
        return Stored::NothingToAdd;
    return store.hasRoomFor(changes(store, name)) ? Stored::Done : Stored::NoRoom;
}

CategoryImport::Stored CategoryImport::store(PropertyStore &store, const QString &name) const
{
    if (const Stored checked = check(store, name); checked != Stored::Done)
        return checked;
    const bool newCategory = target(store, name) == Target::NewCategory;
    const QStringList kept = sorted(store, name).kept;
    const QString key = listKey(store, name);
    const TextList there = store.read(key).list();
    // In place, so that the editor's selection, which may share the list, shows the words too.
    if (there) {
        there->append(kept);
        store.write(key, there);
    } else {
        store.write(key, makeTextList(kept));
    }
    if (newCategory) {
        const TextList names = store.read(WordLists::ownNamesKey.name).list();
        const TextList list = names ? names : makeTextList();
        list->append(name);
        store.write(WordLists::ownNamesKey.name, list);
    }
    store.requestSave();
    return Stored::Done;
}

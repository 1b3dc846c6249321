#include "views/shared/CategoryList.h"

#include "models/GameKeys.h"
#include "models/WordLists.h"
#include "store/Categories.h"
#include "store/StoreKeys.h"

CategoryListEntry CategoryListEntry::builtIn(const BuiltInCategory &category)
{
    // The values fill the struct's fields by position, so this order and the one in the two
    // functions below must follow the declaration.
    return {Kind::BuiltIn, category.key, category.icon, category.displayName, category.description};
}

CategoryListEntry CategoryListEntry::own(const QString &name)
{
    return {Kind::Own, name, Categories::ownIcon, name, Categories::ownDescription(name)};
}

CategoryListEntry CategoryListEntry::newCategory()
{
    // The category field stays empty because this row stands for no stored category yet.
    return {Kind::NewCategory, QString(), Categories::ownIcon, QStringLiteral("Din egen kategori"),
            QStringLiteral("Legg til din egen kategori")};
}

QString CategoryListEntry::wordListKey() const
{
    switch (kind) {
    case Kind::BuiltIn:
        return StoreKey::wordList(category);
    case Kind::Own:
        return GameKeys::ownWordList(category);
    case Kind::NewCategory:
        break;
    }
    return {};
}

QList<CategoryListEntry> categoryListEntries(const PropertyStore &store)
{
    const QStringList own = WordLists::ownNames(store);
    QList<CategoryListEntry> entries;
    // Room for the editor's row too, which it adds last.
    entries.reserve(Categories::builtIn().size() + own.size() + 1);
    for (const BuiltInCategory &category : Categories::builtIn())
        entries.append(CategoryListEntry::builtIn(category));
    for (const QString &name : own)
        entries.append(CategoryListEntry::own(name));
    return entries;
}

// The 1 is an index into this list and makes highscoreName the display role, so a role inserted
// before it would shift that choice.
CategoryListModel::CategoryListModel(QObject *parent)
    : ListModel({{"picture", [](const CategoryListEntry &entry) -> QVariant { return entry.picture; }},
                 {"highscoreName", [](const CategoryListEntry &entry) -> QVariant { return entry.highscoreName; }},
                 {"highscoreNameDesc",
                  [](const CategoryListEntry &entry) -> QVariant { return entry.highscoreNameDesc; }},
                 {"isOwn", [](const CategoryListEntry &entry) -> QVariant { return entry.isOwn(); }}},
                1, parent)
{
}

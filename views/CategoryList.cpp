/*
 * Turns built-in categories and the player's own ones from the store into list entries, and serves
 * such entries to a view through a list model. An entry's kind, set by the factory that made it,
 * decides which store key its words are under. The model never reads the store itself: it answers
 * from the list last handed to setEntries.
 */
#include "CategoryList.h"

#include "store/Categories.h"
#include "store/StoreKeys.h"

CategoryListEntry CategoryListEntry::builtIn(const BuiltInCategory &category)
{
    return {Kind::BuiltIn, category.key, category.icon, category.displayName, category.description};
}

CategoryListEntry CategoryListEntry::own(const QString &name)
{
    return {Kind::Own, name, Categories::ownIcon, name, Categories::ownDescription(name)};
}

CategoryListEntry CategoryListEntry::newCategory()
{
    return {Kind::NewCategory, QString(), Categories::ownIcon, QStringLiteral("Din egen kategori"),
            QStringLiteral("Legg til din egen kategori")};
}

// The entry for adding a category has no words yet, so it yields an empty key; check for that
// before using the result.
QString CategoryListEntry::wordListKey() const
{
    switch (kind) {
    case Kind::BuiltIn:
        return StoreKey::wordList(category);
    case Kind::Own:
        return StoreKey::ownWordList(category);
    case Kind::NewCategory:
        break;
    }
    return {};
}

// Built-in categories come first, then own ones; the newCategory entry is not included.
QList<CategoryListEntry> categoryListEntries(const PropertyStore &store)
{
    QList<CategoryListEntry> entries;
    for (const BuiltInCategory &category : Categories::builtIn())
        entries.append(CategoryListEntry::builtIn(category));
    for (const QString &name : Categories::ownNames(store))
        entries.append(CategoryListEntry::own(name));
    return entries;
}

void CategoryListModel::setEntries(QList<CategoryListEntry> entries)
{
    // Compared before the move overwrites the old list; replacing 3 entries with 3 others resets
    // the model without countChanged.
    const bool countChanges = entries.size() != m_entries.size();
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

const CategoryListEntry *CategoryListModel::entryAt(int row) const
{
    // The pointer goes stale at the next setEntries.
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

int CategoryListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    const CategoryListEntry *entry = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!entry)
        return {};
    switch (role) {
    case PictureRole:
        return entry->picture;
    case Qt::DisplayRole:
    case HighscoreNameRole:
        return entry->highscoreName;
    case HighscoreNameDescRole:
        return entry->highscoreNameDesc;
    case IsOwnRole:
        return entry->isOwn();
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{PictureRole, "picture"},
            {HighscoreNameRole, "highscoreName"},
            {HighscoreNameDescRole, "highscoreNameDesc"},
            {IsOwnRole, "isOwn"}};
}

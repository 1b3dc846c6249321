/*
 * Builds the rows of a word list and serves them to a view by role. wordListEntries puts the add
 * entry first and the words after it, and setEntries swaps the finished list in as a whole. Every
 * read then goes through entryAt, which checks the row.
 */
#include "WordList.h"

#include <QVariantMap>

void WordListEntry::registerConversions()
{
    // The static's initialiser runs once, so later calls don't register the same converters again,
    // which Qt would refuse with a warning.
    static const bool registered = [] {
        QMetaType::registerConverter<WordListEntry, QString>([](const WordListEntry &entry) { return entry.deutsch; });
        QMetaType::registerConverter<WordListEntry, QVariantMap>([](const WordListEntry &entry) {
            return QVariantMap{{QStringLiteral("deutsch"), entry.deutsch}, {QStringLiteral("position"), entry.position}};
        });
        return true;
    }();
    Q_UNUSED(registered);
}

QList<WordListEntry> wordListEntries(const QStringList *words)
{
    QList<WordListEntry> entries{WordListEntry::add()};
    // Null and empty differ: null gives the add entry and a placeholder, an empty list the add
    // entry alone.
    if (!words) {
        entries.append(WordListEntry::placeholder());
        return entries;
    }
    entries.reserve(words->size() + 1);
    // The index passed on counts words, not rows: word 0 stands in row 1, below the add entry.
    for (int i = 0; i < words->size(); ++i)
        entries.append(WordListEntry::word(words->at(i), i));
    return entries;
}

void WordListModel::setEntries(QList<WordListEntry> entries)
{
    // Compared before the move, which replaces the old entries and their size.
    const bool countChanges = entries.size() != m_entries.size();
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

const WordListEntry *WordListModel::entryAt(int row) const
{
    // The pointer leads into m_entries, so it must not be kept across a setEntries.
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    const WordListEntry *entry = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case DeutschRole:
        return entry->deutsch;
    case IsAddRole:
        return entry->kind == WordListEntry::Kind::Add;
    default:
        return {};
    }
}

QHash<int, QByteArray> WordListModel::roleNames() const
{
    return {{DeutschRole, "deutsch"}, {IsAddRole, "isAdd"}};
}

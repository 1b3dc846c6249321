/*
 * Builds a word list's rows and exposes them to the look by role name; the converters let a row
 * carried in a QVariant be read without its type.
 */
#include "views/editor/WordList.h"

#include <QVariantMap>

void WordListEntry::registerConversions()
{
    // The static initializer runs once however many screens are built; Qt rejects a second
    // converter for the same pair of types.
    static const bool registered = [] {
        QMetaType::registerConverter<WordListEntry, QString>([](const WordListEntry &entry) { return entry.deutsch; });
        QMetaType::registerConverter<WordListEntry, QVariantMap>([](const WordListEntry &entry) {
            return QVariantMap{{QStringLiteral("deutsch"), entry.deutsch},
                               {QStringLiteral("position"), entry.position}};
        });
        return true;
    }();
    Q_UNUSED(registered);
}

QList<WordListEntry> wordListEntries(const QStringList *words)
{
    QList<WordListEntry> entries{WordListEntry::add()};
    // Null gives the add row and a placeholder; an empty list gives the add row alone.
    if (!words) {
        entries.append(WordListEntry::placeholder());
        return entries;
    }
    entries.reserve(words->size() + 1);
    // Position i lands on row i + 1, so the first word, position 0, is row 1.
    for (int i = 0; i < words->size(); ++i)
        entries.append(WordListEntry::word(words->at(i), i));
    return entries;
}

WordListModel::WordListModel(QObject *parent)
    : ListModel({{"deutsch", [](const WordListEntry &entry) -> QVariant { return entry.deutsch; }},
                 {"isAdd",
                  [](const WordListEntry &entry) -> QVariant { return entry.kind == WordListEntry::Kind::Add; }}},
                0, parent)
{
}

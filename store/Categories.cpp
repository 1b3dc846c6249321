#include "store/Categories.h"

#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

QString BuiltInCategory::wordListKey() const
{
    return StoreKey::wordList(key);
}

namespace Categories {

const QList<BuiltInCategory> &builtIn()
{
    static const QList<BuiltInCategory> table{
        {QStringLiteral("Laender"), QStringLiteral("Land"), QStringLiteral("Land over hele verden"),
         QStringLiteral("laender")},
        {QStringLiteral("Tiere"), QStringLiteral("Dyr"), QStringLiteral("Ord fra dyreverdenen"),
         QStringLiteral("tiere")},
        {QStringLiteral("Promis"), QStringLiteral("Kjendiser"), QStringLiteral("Siste navn på kjendiser"),
         QStringLiteral("business")},
        {QStringLiteral("Marken"), QStringLiteral("Merker"), QStringLiteral("Kjente merkenavn"),
         QStringLiteral("gegenstaende")},
        {QStringLiteral("Nahrung"), QStringLiteral("Mat"), QStringLiteral("Spise og drikke"),
         QStringLiteral("nahrung")},
        {QStringLiteral("Staedte"), QStringLiteral("Byer"), QStringLiteral("Berømte byer"), QStringLiteral("staedte")},
        {QStringLiteral("Chemie"), QStringLiteral("Kjemi"), QStringLiteral("Kjemiske elementer"),
         QStringLiteral("chemie")},
        {QStringLiteral("Sportler"), QStringLiteral("Sportsmann"), QStringLiteral("Kjente idrettsutøvere"),
         QStringLiteral("sportler")},
        {QStringLiteral("Comics"), QStringLiteral("Tegneserier"), QStringLiteral("Tegneseriefigurer"),
         QStringLiteral("comics")},
        {QStringLiteral("Musiker"), QStringLiteral("Musikere"), QStringLiteral("Kjente musikere"),
         QStringLiteral("musiker")},
    };
    return table;
}

const BuiltInCategory *byKey(const QString &key)
{
    for (const BuiltInCategory &category : builtIn())
        if (category.key == key)
            return &category;
    return nullptr;
}

const BuiltInCategory *byDisplayName(const QString &displayName)
{
    for (const BuiltInCategory &category : builtIn())
        if (category.displayName == displayName)
            return &category;
    return nullptr;
}

QString displayNameForKey(const QString &key)
{
    const BuiltInCategory *category = byKey(key);
    return category ? category->displayName : QStringLiteral(" ");
}

QString ownDescription(const QString &name)
{
    return QStringLiteral("Din egen kategori: ") + name;
}

QStringList ownNames(const PropertyStore &store)
{
    QStringList names;
    const TextList stored = store.read(StoreKey::ownCategoryNames).list();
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

bool isOwnName(const PropertyStore &store, const QString &name)
{
    const TextList stored = store.read(StoreKey::ownCategoryNames).list();
    return !name.isEmpty() && stored && stored->contains(name);
}

bool isReservedName(const QString &name)
{
    if (StoreKey::isGameKey(name, Qt::CaseInsensitive))
        return true;
    return std::any_of(builtIn().begin(), builtIn().end(), [&name](const BuiltInCategory &category) {
        return category.key.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool isWordListKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    if (!StoreKey::isGameKey(key))
        return true;
    return key.startsWith(StoreKey::wordListPrefix) && byKey(key.mid(StoreKey::wordListPrefix.size()));
}

QStringList seedWords(const QString &categoryKey)
{
    QFile file(QStringLiteral(":/store/words/%1.txt").arg(StoreKey::wordList(categoryKey)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return wordsFromText(file.readAll());
}

QStringList wordsFromText(const QByteArray &utf8)
{
    QStringList words;
    // Any line break (Unix, Windows, old Mac) ends a word.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString &line : QString::fromUtf8(utf8).split(lineBreak)) {
        // A byte-order mark, which editors put at the start of a file, is as invisible as a
        // blank, and as little a part of the word beside it.
        qsizetype begin = 0, end = line.size();
        const auto blank = [](QChar c) { return c.isSpace() || c == QChar::ByteOrderMark; };
        while (begin < end && blank(line.at(begin)))
            ++begin;
        while (end > begin && blank(line.at(end - 1)))
            --end;
        if (end > begin)
            words.append(line.sliced(begin, end - begin));
    }
    return words;
}

void seed(PropertyStore &store)
{
    if (!store.read(StoreKey::soundOn).isSet())
        store.write(StoreKey::soundOn, StoreKey::soundOnValue);
    // The order in which the lists are seeded; the chooser keeps the table's order.
    static const QStringList seedOrder{QStringLiteral("Chemie"),  QStringLiteral("Sportler"), QStringLiteral("Comics"),
                                       QStringLiteral("Musiker"), QStringLiteral("Laender"),  QStringLiteral("Tiere"),
                                       QStringLiteral("Promis"),  QStringLiteral("Marken"),   QStringLiteral("Nahrung"),
                                       QStringLiteral("Staedte")};
    for (const QString &key : seedOrder) {
        // A value that is not a list reads as no list, so it is seeded like a missing one.
        const QString listKey = StoreKey::wordList(key);
        if (!store.read(listKey).isList())
            store.write(listKey, makeTextList(seedWords(key)));
    }
    if (!store.read(StoreKey::ownCategoryNames).isList())
        store.write(StoreKey::ownCategoryNames, makeTextList());
}

} // namespace Categories

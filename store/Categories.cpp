/*
 * Keeps the fixed table of built-in categories, finds entries in it, and turns word-list text into
 * words. The lookups walk the table in order and return pointers into it, or null when nothing
 * matches. seedWords() finds and reads a category's resource file, then leaves the parsing to
 * wordsFromText(), which works on bytes alone.
 */
#include "store/Categories.h"

#include "store/StoreKeys.h"

#include <QFile>
#include <QRegularExpression>

QString BuiltInCategory::wordListKey() const
{
    return StoreKey::wordList(key);
}

namespace Categories {

const QList<BuiltInCategory> &builtIn()
{
    // Built once, on the first call, and const from then on, so the pointers byKey() and
    // byDisplayName() return stay valid while the program runs.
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
    // The match is exact, case included: "Tiere" is found, "tiere" (that entry's icon) is not.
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

QStringList seedWords(const QString &categoryKey)
{
    // The file name comes from the same StoreKey::wordList() call as wordListKey(), so a change
    // there also changes which resource is read.
    QFile file(QStringLiteral(":/store/words/%1.txt").arg(StoreKey::wordList(categoryKey)));
    // A list that cannot be opened gives the same empty result as one without words.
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
        // isSpace() does not count the byte-order mark as a space, so it is tested separately.
        const auto blank = [](QChar c) { return c.isSpace() || c == QChar::ByteOrderMark; };
        // Only the ends are trimmed: a tab, "New York" and a blank give begin 1 and end 9, and the
        // inner blank stays.
        while (begin < end && blank(line.at(begin)))
            ++begin;
        while (end > begin && blank(line.at(end - 1)))
            --end;
        // On a line of blanks alone begin has reached end, so nothing is added. Repeated words are
        // kept, in file order.
        if (end > begin)
            words.append(line.sliced(begin, end - begin));
    }
    return words;
}

} // namespace Categories

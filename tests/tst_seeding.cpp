/*
 * Checks the category table, the word lists and their reader, then what GameKeys::seed does to
 * stores in different states. The first half calls Categories directly and touches no store. The
 * second half opens a PropertyStore on a file in a temporary folder, writes what a player or a
 * damaged file might have left, seeds it and reads the values back. Seeding changes only the store
 * in memory; a file is written when save is called, so the damage test saves and opens a second
 * store to see what lasted. The rule behind these tests is that seeding fills what is missing or
 * of the wrong shape and leaves a proper value alone, even an empty list.
 */
#include "GameKeyNames.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks what ships in the built-in lists and what the first start writes.
class SeedingTest : public QObject
{
    Q_OBJECT

private slots:
    void categoryTableInOrder()
    {
        QStringList names;
        for (const BuiltInCategory &c : Categories::builtIn())
            names.append(c.displayName);
        // The lists are compared entry by entry, so a category that moves fails this just as a
        // renamed one does.
        QCOMPARE(names, QStringList({u"Land"_s, u"Dyr"_s, u"Kjendiser"_s, u"Merker"_s, u"Mat"_s, u"Byer"_s, u"Kjemi"_s,
                                     u"Sportsmann"_s, u"Tegneserier"_s, u"Musikere"_s}));
        QCOMPARE(Categories::byDisplayName(QStringLiteral("Kjendiser"))->key, QStringLiteral("Promis"));
        QCOMPARE(Categories::byKey(QStringLiteral("Marken"))->icon, QStringLiteral("gegenstaende"));
        // The store key of a list is "Woerter" followed by the category key, so "Tiere" gives
        // "WoerterTiere"; the tests below use such keys directly.
        QCOMPARE(Categories::byKey(QStringLiteral("Tiere"))->wordListKey(), QStringLiteral("WoerterTiere"));
        QCOMPARE(Categories::displayNameForKey(QStringLiteral("Staedte")), QStringLiteral("Byer"));
        // An unknown key gives a single space, not an empty text.
        QCOMPARE(Categories::displayNameForKey(QStringLiteral("Unbekannt")), QStringLiteral(" "));
    }

    // The counts describe the lists exactly, so a word added or removed must be followed here. The
    // count column adds up to the 805 words that the first-start test expects in the store.
    void shippedListsHaveTheirForm_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("longerThan10");
        QTest::addColumn<QString>("lettersBeyondAZ"); // which of æøå occur, folded
        QTest::addColumn<int>("allCapitals");         // words of two or more letters, all upper case
        QTest::addColumn<int>("lowerInitial");
        QTest::addColumn<int>("innerCapital"); // a capital after the first letter, not all capitals

        QTest::newRow("Laender") << "Laender" << 151 << 3 << 11 << 3 << "ø" << 1 << 0 << 0;
        QTest::newRow("Tiere") << "Tiere" << 46 << 2 << 10 << 0 << "øå" << 0 << 46 << 0;
        QTest::newRow("Promis") << "Promis" << 95 << 3 << 11 << 1 << "" << 0 << 0 << 0;
        // The last three numbers never count a word twice: of 114 words 16 are all capitals, 1
        // starts small and 3 have an inner capital, which leaves 94 with only their first letter
        // large.
        QTest::newRow("Marken") << "Marken" << 114 << 2 << 10 << 0 << "" << 16 << 1 << 3;
        QTest::newRow("Nahrung") << "Nahrung" << 52 << 2 << 10 << 0 << "æøå" << 0 << 51 << 0;
        QTest::newRow("Staedte") << "Staedte" << 112 << 4 << 10 << 0 << "ø" << 0 << 2 << 0;
        QTest::newRow("Chemie") << "Chemie" << 69 << 3 << 12 << 1 << "ø" << 0 << 69 << 0;
        QTest::newRow("Sportler") << "Sportler" << 43 << 3 << 10 << 0 << "" << 0 << 0 << 0;
        QTest::newRow("Comics") << "Comics" << 40 << 3 << 9 << 0 << "" << 0 << 2 << 0;
        QTest::newRow("Musiker") << "Musiker" << 83 << 3 << 9 << 0 << "" << 0 << 0 << 2;
    }
    void shippedListsHaveTheirForm()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        QFETCH(int, longerThan10);
        QFETCH(QString, lettersBeyondAZ);
        QFETCH(int, allCapitals);
        QFETCH(int, lowerInitial);
        QFETCH(int, innerCapital);

        const QStringList words = Categories::seedWords(key);
        // Comes before the loop, so an empty or shortened list fails on its count and the lengths
        // below are not judged.
        QCOMPARE(words.size(), count);
        // Letters only: a space, hyphen or digit fails the word. The plus also refuses an empty
        // word, so at(0) below has a letter to look at.
        static const QRegularExpression alphabet(QStringLiteral("^[A-Za-zÆØÅæøå]+$"));
        qsizetype minLen = 1000, maxLen = 0;
        int longOnes = 0, caps = 0, lowerFirst = 0, inner = 0;
        QString extra;
        QSet<QString> seen;
        for (const QString &w : words) {
            QVERIFY2(alphabet.match(w).hasMatch(), qPrintable(w));
            // Compared in lower case, so "Hund" and "hund" count as the same word. The word is
            // added to the set only after this check, or it would find itself.
            QVERIFY2(!seen.contains(w.toLower()), qPrintable(QStringLiteral("twice: ") + w));
            QVERIFY2(w.toLower() != QStringLiteral("nix"), "the used-word marker is never a word");
            seen.insert(w.toLower());
            minLen = qMin(minLen, w.size());
            maxLen = qMax(maxLen, w.size());
            // The comparison adds 1 or 0: a word of 10 letters adds nothing, one of 11 adds 1.
            longOnes += w.size() > 10;
            for (QChar c : w.toLower())
                if (QStringLiteral("æøå").contains(c) && !extra.contains(c))
                    extra.append(c);
            // The order of the cases decides where a word counts: "ABC" is all capitals, "aBC"
            // starts small although it has capitals inside, and only "AbC" reaches the last case.
            // A single letter is not taken as all capitals.
            if (w.size() > 1 && w == w.toUpper())
                ++caps;
            else if (w.at(0).isLower())
                ++lowerFirst;
            else if (w.mid(1) != w.mid(1).toLower())
                ++inner;
        }
        // The letters were gathered in the order they turned up, so "åø" must become "øå" to match
        // the table. Sorting by character code would not do, since å comes before æ and ø there.
        std::sort(extra.begin(), extra.end(),
                  [](QChar a, QChar b) { return QStringLiteral("æøå").indexOf(a) < QStringLiteral("æøå").indexOf(b); });
        QCOMPARE(minLen, shortest);
        QCOMPARE(maxLen, longest);
        QCOMPARE(longOnes, longerThan10);
        QCOMPARE(extra, lettersBeyondAZ);
        QCOMPARE(caps, allCapitals);
        QCOMPARE(lowerInitial, lowerFirst);
        QCOMPARE(inner, innerCapital);
    }

    void wordListFilesAreReadWhateverTheirLineBreaks_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("one a line") << QByteArray("hund\nkatt\n") << QStringList{u"hund"_s, u"katt"_s};
        QTest::newRow("no break at the end") << QByteArray("hund\nkatt") << QStringList{u"hund"_s, u"katt"_s};
        // The two characters of a Windows break end one line, and no carriage return stays on the
        // word.
        QTest::newRow("Windows breaks") << QByteArray("hund\r\nkatt\r\n") << QStringList{u"hund"_s, u"katt"_s};
        QTest::newRow("old Mac breaks") << QByteArray("hund\rkatt\r") << QStringList{u"hund"_s, u"katt"_s};
        // Blanks around a word are cut off, and lines that are empty or hold only blanks give no
        // entry.
        QTest::newRow("blanks and empty lines")
            << QByteArray("  hund \t\n\n \nkatt") << QStringList{u"hund"_s, u"katt"_s};
        // The mark's three bytes must not stick to the first word. The hex escape in the literal
        // ends at "h" because that is no hex digit; a word starting with a to f would be drawn
        // into it.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFhund\nkatt") << QStringList{u"hund"_s, u"katt"_s};
        QTest::newRow("mark on a later line")
            << QByteArray("hund\n\xEF\xBB\xBFkatt") << QStringList{u"hund"_s, u"katt"_s};
        QTest::newRow("Norwegian letters")
            << QByteArray("bjørn\nål\nærfugl") << QStringList{u"bjørn"_s, u"ål"_s, u"ærfugl"_s};
        // An empty file gives an empty list, not a list with one empty word.
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void wordListFilesAreReadWhateverTheirLineBreaks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, words);
        QCOMPARE(Categories::wordsFromText(file), words);
    }

    void firstStartWritesExactlyTheTwelveKeys()
    {
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        GameKeys::seed(store);
        // The two keys that belong to no category; with the ten word lists added below they make
        // twelve.
        QStringList expected{u"soundAn"_s, u"ownCategoryNames"_s};
        for (const BuiltInCategory &c : Categories::builtIn())
            expected.append(c.wordListKey());
        // QStringList compares in order, so the expected keys are sorted to match the order in
        // which the store gives its own.
        expected.sort();
        QCOMPARE(store.keys(), expected);
        QCOMPARE(store.read(StoreKey::soundOn).text(), QStringLiteral("ja"));
        QVERIFY(store.read(StoreKey::ownCategoryNames).list()->isEmpty());
        qsizetype words = 0;
        for (const BuiltInCategory &c : Categories::builtIn())
            words += store.read(c.wordListKey()).list()->size();
        // The sum of the count column above, from 151 for "Laender" to 83 for "Musiker", so every
        // shipped word has reached the store.
        QCOMPARE(words, 805);
        // Seeding does not save.
        QVERIFY(!QFile::exists(store.filePath()));
    }

    void laterStartsLeaveThePlayersValuesAlone()
    {
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        store.write(StoreKey::soundOn, StoreKey::soundOffValue);
        // An empty list is a choice of the player's and must stay empty, unlike a number or a text
        // under the same kind of key, which the last test expects to be replaced.
        store.write(QStringLiteral("WoerterTiere"), makeTextList()); // emptied in the editor
        const TextList edited = makeTextList({QStringLiteral("Elg")});
        store.write(QStringLiteral("WoerterLaender"), edited);
        store.write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        GameKeys::seed(store);
        QCOMPARE(store.read(StoreKey::soundOn).text(), QStringLiteral("nein"));
        QVERIFY(store.read(QStringLiteral("WoerterTiere")).list()->isEmpty());
        QCOMPARE(store.read(QStringLiteral("WoerterLaender")).list(), edited);
        QCOMPARE(*store.read(StoreKey::ownCategoryNames).list(), QStringList({u"Biler"_s}));
    }

    // A stored list with an entry that is not a text (a hand-edited file): the seeding
    // and the save after it keep the player's words, and the file as found is kept aside.
    void aDamagedListSurvivesTheSeedingAndASave_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("kept");
        // The 5 is dropped and "Biler" stays. The category's own word list is stored too, under
        // the key "Biler", which adds a key to the twelve.
        QTest::newRow("own category names") << QByteArray("\"ownCategoryNames\":[\"Biler\",5],\"Biler\":[\"Volvo\"]")
                                            << u"ownCategoryNames"_s << QStringList{u"Biler"_s};
        QTest::newRow("an edited built-in list") << QByteArray("\"WoerterTiere\":[\"hund\",null,\"elg\"]")
                                                 << u"WoerterTiere"_s << QStringList{u"hund"_s, u"elg"_s};
    }
    void aDamagedListSurvivesTheSeedingAndASave()
    {
        QFETCH(QByteArray, values);
        QFETCH(QString, key);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        // Puts the row's values into the store's file format. The bytes are kept in a variable
        // because the file set aside must equal them exactly, damaged entry included.
        const QByteArray found = "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{" + values + "}}";
        {
            // The block closes the file, so its bytes are written out before the store opens the
            // same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(found);
        }
        {
            // This store is gone before the next one opens the path, so what is compared below was
            // read from the saved file and not from memory.
            PropertyStore store(path);
            GameKeys::seed(store);
            QVERIFY(store.save());
            QFile aside(store.damagedFileKeptAt());
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), found);
        }
        PropertyStore again(path);
        QCOMPARE(*again.read(key).list(), kept);
        if (key == StoreKey::ownCategoryNames)
            QCOMPARE(WordLists::ownNames(again), kept);
        // 13 keys for the own names, because of the extra list "Biler". 12 for the built-in list,
        // as "WoerterTiere" is already one of the seeded keys.
        QCOMPARE(again.keys().size(), 12 + (key == StoreKey::ownCategoryNames ? 1 : 0));
    }

    // Values that count as not there: an empty text or a zero, and for a list key anything that is
    // not a list, such as the text "hydrogen" or the number 3.
    void missingEmptyOrZeroAndWrongShapesAreSeeded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<StoreValue>("stored");
        QTest::newRow("sound empty text") << "soundAn" << StoreValue(QString());
        QTest::newRow("sound zero") << "soundAn" << StoreValue(qint64(0));
        QTest::newRow("list zero") << "WoerterChemie" << StoreValue(qint64(0));
        QTest::newRow("list as a text") << "WoerterChemie" << StoreValue("hydrogen");
        QTest::newRow("names as a number") << "ownCategoryNames" << StoreValue(qint64(3));
    }
    void missingEmptyOrZeroAndWrongShapesAreSeeded()
    {
        QFETCH(QString, key);
        QFETCH(StoreValue, stored);
        QTemporaryDir dir;
        PropertyStore store(dir.filePath(QStringLiteral("store.json")));
        store.write(key, stored);
        GameKeys::seed(store);
        QVERIFY(store.read(key).isSet());
        // Being set is not enough, as the wrong value could simply have stayed: in the last row a
        // 3 still stored under "ownCategoryNames" fails here.
        QVERIFY(!(store.read(key) == stored));
    }
};

// Needs no window, so the application object is made without GUI support.
QTEST_GUILESS_MAIN(SeedingTest)
#include "tst_seeding.moc"

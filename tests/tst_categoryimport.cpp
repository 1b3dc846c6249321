/*
 * Checks how a parsed word list is added to a PropertyStore kept in a file in a temporary folder.
 * Before each test init() deletes that file and builds a store with two named categories, one
 * plain text and one list whose name is not registered. A test then makes a CategoryImport from
 * text and asks it for a target, a summary or a suggested name, or lets it store the words. What
 * must survive a restart is read through reopened(), which writes the store out and loads it
 * again.
 */
#include "GameKeyNames.h"
#include "StoreContents.h"
#include "models/CategoryImport.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Target = CategoryImport::Target;
using Stored = CategoryImport::Stored;

// addColumn and QFETCH pass values through Qt's metatype system, so the two enums are declared to
// it.
Q_DECLARE_METATYPE(CategoryImport::Target)
Q_DECLARE_METATYPE(CategoryImport::Stored)

// A word list brought into the store: where its words go under a name, and the one
// write that adds them without replacing or losing anything stored before.
class CategoryImportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<PropertyStore> m_store;

    // The text ends at its first zero byte, since QByteArray gets no length here. Data that holds
    // a zero has to be built with an explicit length.
    static CategoryImport fromText(const char *text, const QString &fileName = u"ord.txt"_s)
    {
        return CategoryImport(WordFile::parse(QByteArray(text)), fileName);
    }

    // A fresh store read back from its file: what the next start would find.
    PropertyStore &reopened()
    {
        // QVERIFY returns without a value, so it cannot be used in a function that returns a
        // reference; qFatal ends the run instead.
        if (!m_store->flush())
            qFatal("the store could not be written");
        // The new store is built before the old one is destroyed, so the flush has to come first.
        // References taken from the old store are invalid afterwards.
        m_store = std::make_unique<PropertyStore>(m_dir.filePath(u"store.json"_s));
        return *m_store;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The folder outlives a single test, so the file left by the previous one is removed.
        // Where there is none, remove() returns false and that is ignored.
        QFile::remove(m_dir.filePath(u"store.json"_s));
        m_store = std::make_unique<PropertyStore>(m_dir.filePath(u"store.json"_s));
        GameKeys::seed(*m_store);
        m_store->write(StoreKey::ownCategoryNames, makeTextList({u"Fugler"_s, u"Biler"_s}));
        m_store->write(u"Fugler"_s, makeTextList({u"Spurv"_s, u"Ugle"_s}));
        m_store->write(u"Biler"_s, makeTextList({u"Volvo"_s}));
        // Two special cases for the tests: a value that is no list, and below it a list that the
        // own category names do not mention.
        m_store->write(u"Innstilling"_s, u"en tekst"_s);
        m_store->write(u"Glemt"_s, makeTextList({u"Ku"_s}));
        QVERIFY(m_store->save());
    }

    void theNameDecidesWhereTheWordsGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("targetName");
        QTest::newRow("a new name") << "Blomster" << Target::NewCategory << "Blomster";
        QTest::newRow("an own category") << "Fugler" << Target::Existing << "Fugler";
        // The typed name is matched without regard to case, and the stored spelling comes back as
        // the target name, so no second category differing only in case arises.
        QTest::newRow("an own category in another case") << "FUGLER" << Target::Existing << "Fugler";
        QTest::newRow("a built-in category's name") << "dyr" << Target::Existing << "Dyr";
        QTest::newRow("a built-in category's key") << "Tiere" << Target::Reserved << "Tiere";
        QTest::newRow("one of the game's keys") << "soundAn" << Target::Reserved << "soundAn";
        QTest::newRow("a text lies under the name") << "Innstilling" << Target::Reserved << "Innstilling";
        // A list already lies under this key, yet the target counts as new because the name is
        // missing from the own names.
        QTest::newRow("a list whose name was lost") << "Glemt" << Target::NewCategory << "Glemt";
        QTest::newRow("no name") << "" << Target::NoName << "";
        QTest::newRow("only blanks") << "  " << Target::NoName << "  ";
    }
    void theNameDecidesWhereTheWordsGo()
    {
        QFETCH(QString, name);
        QFETCH(Target, target);
        QFETCH(QString, targetName);
        const CategoryImport import = fromText("Hund\n");
        QCOMPARE(import.target(*m_store, name), target);
        QCOMPARE(import.targetName(*m_store, name), targetName);
    }

    void aNewCategoryIsStoredInOneSaveAndAfterARestart()
    {
        // "rose" repeats "Rose" in another case and the eleven letters of "Solsikkefrø" are too
        // many, which leaves two words.
        const CategoryImport import = fromText("# Blomster\nRose\nrose\nTulipan\nSolsikkefrø\n");
        QCOMPARE(import.suggestedName(), u"Blomster"_s);
        QCOMPARE(WordFile::summary(import.sorted(*m_store, u"Blomster"_s)), u"2 ord, 1 for langt, 1 dobbelt"_s);
        int saves = 0;
        connect(m_store.get(), &PropertyStore::saved, this, [&saves] { ++saves; });
        const auto before = storeContents(*m_store);
        QCOMPARE(import.store(*m_store, u"Blomster"_s), Stored::Done);
        QVERIFY(m_store->flush());
        // The word list and the longer list of names must reach the file together; a second save
        // would mean a moment with only one of them stored.
        QCOMPARE(saves, 1);
        PropertyStore &after = reopened();
        QCOMPARE(WordLists::ownNames(after), QStringList({u"Fugler"_s, u"Biler"_s, u"Blomster"_s}));
        QCOMPARE(*after.read(u"Blomster"_s).list(), QStringList({u"Rose"_s, u"Tulipan"_s}));
        // Everything else as it was.
        auto now = storeContents(after);
        // Only these two keys may differ, so they are taken out before the rest is compared. The
        // old snapshot has no "Blomster" to remove.
        now.remove(u"Blomster"_s);
        now.remove(StoreKey::ownCategoryNames);
        auto was = before;
        was.remove(StoreKey::ownCategoryNames);
        QCOMPARE(now, was);
    }

    void wordsAddedToACategoryComeAfterItsOwn()
    {
        const CategoryImport import = fromText("# fugler\nugle\nKråke\nSpurv\nMåke\n");
        QCOMPARE(WordFile::summary(import.sorted(*m_store, u"fugler"_s)), u"2 ord, 2 finnes fra før"_s);
        // The editor's selection shares the list, and shows the words too.
        m_store->write(StoreKey::editSelectedList, m_store->read(u"Fugler"_s));
        m_store->write(StoreKey::editSelectedListKey, u"Fugler"_s);
        QCOMPARE(import.store(*m_store, u"fugler"_s), Stored::Done);
        const QStringList expected{u"Spurv"_s, u"Ugle"_s, u"Kråke"_s, u"Måke"_s};
        // Read before the store is reopened, so this shows that the selection follows at once and
        // not only after a restart.
        QCOMPARE(*m_store->read(StoreKey::editSelectedList).list(), expected);
        PropertyStore &after = reopened();
        QCOMPARE(*after.read(u"Fugler"_s).list(), expected);
        QCOMPARE(WordLists::ownNames(after), QStringList({u"Fugler"_s, u"Biler"_s}));
    }

    void aListWhoseNameWasLostKeepsItsWords()
    {
        // "Ku" is already in the stored list and is not doubled; "Hest" goes behind it although
        // the file names it first.
        QCOMPARE(fromText("Hest\nKu\n").store(*m_store, u"Glemt"_s), Stored::Done);
        QCOMPARE(*m_store->read(u"Glemt"_s).list(), QStringList({u"Ku"_s, u"Hest"_s}));
        QVERIFY(WordLists::isOwnName(*m_store, u"Glemt"_s));
    }

    void whatCannotBeStoredLeavesTheStoreAsItWas_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Stored>("stored");
        QTest::newRow("a reserved name") << QByteArray("Hund\n") << "WoerterTiere" << Stored::NotPossible;
        QTest::newRow("a text under the name") << QByteArray("Hund\n") << "Innstilling" << Stored::NotPossible;
        QTest::newRow("no name") << QByteArray("Hund\n") << "" << Stored::NotPossible;
        // The length 5 takes in the zero byte after "Hund". The name is free, so the refusal can
        // only come from the file.
        QTest::newRow("a refused file") << QByteArray("Hund\0", 5) << "Nytt" << Stored::NotPossible;
        QTest::newRow("nothing left to add")
            << QByteArray("Spurv\nnix\nSommerfugler\n") << "Fugler" << Stored::NothingToAdd;
        // A store this full takes the largest file's words only at the cost of the room
        // kept for play.
        QByteArray many;
        for (int i = 0; many.size() < WordFile::largestFile - 8; ++i) {
            // Writes i as five base 26 digits, lowest first: 0 gives "aaaaa", 1 "baaaa" and 26
            // "abaaa". No two words are alike, so none drops out as a duplicate.
            for (int n = i, letters = 0; letters < 5; n /= 26, ++letters)
                many.append(char('a' + n % 26));
            many.append('\n');
        }
        QTest::newRow("no room") << many << "Stor" << Stored::NoRoom;
    }
    void whatCannotBeStoredLeavesTheStoreAsItWas()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(Stored, stored);
        if (stored == Stored::NoRoom) {
            // The filler is written before the snapshot below, so it belongs to the state that the
            // refused import must leave alone.
            m_store->write(u"Fyll"_s, makeTextList(QStringList(14 * 1024 + 200, QString(1000, u'x'))));
            QVERIFY(m_store->save());
        }
        const auto before = storeContents(*m_store);
        const CategoryImport import = CategoryImport(WordFile::parse(file), u"ord.txt"_s);
        QCOMPARE(import.store(*m_store, name), stored);
        QCOMPARE(storeContents(*m_store), before);
    }

    void theSuggestedNameComesFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::newRow("the name line") << QByteArray("# Fugler\nSpurv\n") << "ord.txt"
                                       << "Fugler";
        QTest::newRow("the file's name") << QByteArray("Spurv\n") << "Blå fugler.txt"
                                         << "Blå fugler";
        QTest::newRow("signs a name cannot hold") << QByteArray("#  Uke 12: Ord!  \nSpurv\n") << "x.txt"
                                                  << "Uke Ord";
        // Digits are dropped from the name line and from the file name alike. Both end up empty
        // here, so the fixed name is used.
        QTest::newRow("a name of nothing but signs") << QByteArray("# 2024\nSpurv\n") << "42"
                                                     << "Ordliste";
        QTest::newRow("a long name is cut")
            << QByteArray("# " + QByteArray(40, 'a') + "\nSpurv\n") << "x.txt" << QString(30, u'a');
    }
    void theSuggestedNameComesFromTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QCOMPARE(CategoryImport(WordFile::parse(file), fileName).suggestedName(), name);
    }
};

QTEST_GUILESS_MAIN(CategoryImportTest)
#include "tst_categoryimport.moc"

#include "GameKeyNames.h"
#include "StoreContents.h"
#include "models/GameKeys.h"
#include "models/Models.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The models over the store: what their declarations make of the game's keys, and how each
// reads the stored forms it meets.
class ModelsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString storePath() const { return dir.filePath(u"store.json"_s); }

private slots:
    void init() { QFile::remove(storePath()); }

    // Every declared key, and every name a declared prefix begins, is the game's own: an own
    // category may not take it in any case, and none of its words could land there. The
    // rows come from the declarations, so a key a model adds is covered the moment it is
    // declared.
    void declaredKeysAreTheGames_data()
    {
        QTest::addColumn<QString>("name");
        for (const StoredKey *key : GameKeys::declared()) {
            const QString name = key->kind == StoredKey::Kind::Prefix ? key->under(u"Biler"_s) : key->name;
            QTest::addRow("%s", qPrintable(name)) << name;
            QTest::addRow("%s, small", qPrintable(name)) << name.toLower();
            QTest::addRow("%s, capitals", qPrintable(name)) << name.toUpper();
        }
    }
    void declaredKeysAreTheGames()
    {
        QFETCH(QString, name);
        PropertyStore store(storePath());
        WordLists lists(store);
        QVERIFY(GameKeys::isGameKey(name, Qt::CaseInsensitive));
        QVERIFY(GameKeys::isReservedName(name));
        QCOMPARE(lists.checkNewName(name, u"Eksempel"_s), WordLists::NewName::Reserved);
        if (GameKeys::isGameKey(name))
            QCOMPARE(GameKeys::ownWordList(name), QString());
    }

    // The declarations hold each key once, and only names that letters can spell: the
    // editor's input could otherwise never be checked against them.
    void declarationsAreDistinct()
    {
        QSet<QString> seen;
        for (const StoredKey *key : GameKeys::declared()) {
            QVERIFY2(!key->name.isEmpty(), "a key without a name");
            QVERIFY2(!seen.contains(key->name.toLower()), qPrintable(key->name));
            seen.insert(key->name.toLower());
        }
    }

    // A name that is none of the game's keys is an own category's, and its list lies under it.
    void otherNamesAreFree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Biler"_s;
        QTest::newRow("a key's name inside") << u"MinesoundAn"_s;
        QTest::newRow("a prefix with a letter less") << u"Woerte"_s;
        QTest::newRow("letters beyond A to Z") << u"Båter"_s;
    }
    void otherNamesAreFree()
    {
        QFETCH(QString, name);
        PropertyStore store(storePath());
        WordLists lists(store);
        QVERIFY(!GameKeys::isReservedName(name));
        QCOMPARE(GameKeys::ownWordList(name), name);
        QVERIFY(GameKeys::isWordListKey(name));
        QCOMPARE(lists.checkNewName(name, u"Eksempel"_s), WordLists::NewName::Addable);
    }

    // What a first start writes comes from the declared first values: each store gets lists
    // of its own, so a list changed in one store (as the editor changes them, in place) is
    // not what the next store is seeded with.
    void seedingWritesTheDeclaredFirstValues()
    {
        PropertyStore first(storePath());
        GameKeys::seed(first);
        for (const StoredKey *key : GameKeys::declared())
            if (key->kind == StoredKey::Kind::Value && key->firstValue.hasValue())
                QVERIFY2(!key->needsFirstValue(first.read(key->name)), qPrintable(key->name));
        QCOMPARE(first.read(StoreKey::soundOn), StoreValue(u"ja"_s));
        QCOMPARE(*first.read(StoreKey::ownCategoryNames).list(), QStringList());
        first.read(StoreKey::ownCategoryNames).list()->append(u"Biler"_s);

        QTemporaryDir other;
        PropertyStore second(other.filePath(u"store.json"_s));
        GameKeys::seed(second);
        QCOMPARE(*second.read(StoreKey::ownCategoryNames).list(), QStringList());
        QVERIFY(second.read(StoreKey::roundsPlayed) == StoreValue()); // counters start absent
    }

    // Only the exact text "ja" is on; a switch writes "ja" or "nein" and says so once.
    void soundReadsOnlyJaAsOn_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("ja") << StoreValue(u"ja"_s) << true;
        QTest::newRow("nein") << StoreValue(u"nein"_s) << false;
        QTest::newRow("Ja") << StoreValue(u"Ja"_s) << false;
        QTest::newRow("ja with a blank") << StoreValue(u"ja "_s) << false;
        QTest::newRow("nothing") << StoreValue() << false;
        QTest::newRow("a number") << StoreValue(1) << false;
        QTest::newRow("a list") << StoreValue(makeTextList({u"ja"_s})) << false;
    }
    void soundReadsOnlyJaAsOn()
    {
        QFETCH(StoreValue, stored);
        QFETCH(bool, on);
        PropertyStore store(storePath());
        store.write(StoreKey::soundOn, stored);
        Settings settings(store);
        QCOMPARE(settings.soundOn(), on);

        QSignalSpy changed(&settings, &Settings::soundOnChanged);
        settings.setSoundOn(on);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(store.read(StoreKey::soundOn), stored); // set to what it was, nothing is written
        settings.setSoundOn(!on);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.read(StoreKey::soundOn), StoreValue(on ? u"nein"_s : u"ja"_s));
        QCOMPARE(settings.property("soundOn").toBool(), !on);
    }

    // Who typed last, as stored in any form: only 1 is player 1.
    void lastTypistReadsOnlyOneAsPlayerOne_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<int>("lastTypist");
        QTest::newRow("1") << StoreValue(1) << 1;
        QTest::newRow("\"1\"") << StoreValue(u"1"_s) << 1;
        QTest::newRow("2") << StoreValue(2) << 2;
        QTest::newRow("nothing") << StoreValue() << 2;
        QTest::newRow("0") << StoreValue(0) << 2;
        QTest::newRow("3") << StoreValue(3) << 2;
        QTest::newRow("a word") << StoreValue(u"eins"_s) << 2;
    }
    void lastTypistReadsOnlyOneAsPlayerOne()
    {
        QFETCH(StoreValue, stored);
        QFETCH(int, lastTypist);
        PropertyStore store(storePath());
        store.write(StoreKey::twoPlayerTypist, stored);
        TwoPlayerMatch match(store);
        QCOMPARE(match.lastTypist(), lastTypist);
        QCOMPARE(match.otherPlayer(), 3 - lastTypist);
    }

    // A match from start to a point: the counts as stored, in the forms the file has always had.
    void matchKeepsItsCounts()
    {
        PropertyStore store(storePath());
        store.write(StoreKey::twoPlayerWins2, u"4 poeng"_s);
        TwoPlayerMatch match(store);
        QSignalSpy changed(&match, &TwoPlayerMatch::changed);
        QCOMPARE(match.winsOfPlayer2(), 4);
        match.startNew();
        QCOMPARE(storeContents(store), (QMap<QString, StoreValue>{{StoreKey::twoPlayerRounds, 0},
                                                                  {StoreKey::twoPlayerWins1, 0},
                                                                  {StoreKey::twoPlayerWins2, 0},
                                                                  {StoreKey::twoPlayerTypist, 2}}));
        QCOMPARE(match.beginRound(), 1);
        match.setTypist(1);
        match.scoreFor(2);
        match.scoreFor(2);
        QCOMPARE(match.rounds(), 1);
        QCOMPARE(match.winsOfPlayer1(), 0);
        QCOMPARE(match.winsOfPlayer2(), 2);
        QCOMPARE(match.otherPlayer(), 2);
        QCOMPARE(changed.count(), 5);
    }

    // A solved word counts as won and as the next round begun; a record is kept only when
    // passed, and read only from a record's key.
    void lifetimeCountsAndRecords()
    {
        PropertyStore store(storePath());
        store.write(StoreKey::roundsPlayed, u"7"_s);
        store.write(StoreKey::roundsWon, -3);
        store.write(StoreKey::record(u"Tiere"_s), 2);
        LifetimeStats stats(store);
        QSignalSpy changed(&stats, &LifetimeStats::countsChanged);
        QCOMPARE(stats.countRoundWon(), 1);
        QCOMPARE(stats.roundsPlayed(), 8);
        QCOMPARE(stats.countRoundLost(), 1);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!stats.raiseRecord(u"Tiere"_s, 2));
        QVERIFY(stats.raiseRecord(u"Tiere"_s, 3));
        QCOMPARE(store.read(StoreKey::record(u"Tiere"_s)), StoreValue(3));
        QCOMPARE(stats.recordAt(LifetimeStats::recordKeyOf(u"Tiere"_s)), 3);
        QCOMPARE(stats.recordAt(StoreKey::roundsPlayed), 0);
    }

    // The editor's selection holds one list under both keys, and never writes under a key
    // that is no category's words.
    void selectionSharesItsList()
    {
        PropertyStore store(storePath());
        GameKeys::seed(store);
        EditorSelection selection(store);
        selection.select(StoreKey::wordList(u"Tiere"_s));
        QCOMPARE(selection.wordListKey(), StoreKey::wordList(u"Tiere"_s));
        const TextList words = selection.words();
        QVERIFY(words);
        QCOMPARE(store.read(StoreKey::editSelectedList).list(), words);

        const TextList changed = makeTextList(*words + QStringList{u"Rev"_s});
        selection.storeWords(changed);
        QCOMPARE(store.read(StoreKey::wordList(u"Tiere"_s)).list(), changed);
        QCOMPARE(store.read(StoreKey::editSelectedList).list(), changed);

        store.write(StoreKey::editSelectedListKey, StoreKey::soundOn);
        QCOMPARE(selection.wordListKey(), QString());
        const auto before = storeContents(store);
        selection.storeWords(makeTextList({u"ja"_s}));
        QCOMPARE(storeContents(store), before);
    }
};

QTEST_MAIN(ModelsTest)
#include "tst_models.moc"

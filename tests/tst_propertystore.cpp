/*
 * Checks that PropertyStore keeps the player's values through saves, restarts, crashes and files
 * it cannot fully read. Most tests put bytes on disk or save from one store, then open another
 * PropertyStore on the same path, which stands for a restart. Loading happens in the constructor;
 * save writes at once, while requestSave writes later and reports through the saved signal, and
 * flush waits for that. A file that cannot be read whole is moved or copied aside before it is
 * lost, and some files are never written over. The rest covers size limits, folder choice and the
 * removal of leftovers.
 */
#include "StoreContents.h"
#include "store/PrivateFiles.h"
#include "store/PropertyStore.h"
#include "store/StoreFile.h"
#include "store/StoreLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Each test has its own temporary folder. pathIn puts the store in a subfolder that does not exist
// yet, so a first save must also make the folder.
class PropertyStoreTest : public QObject
{
    Q_OBJECT

    QString pathIn(const QTemporaryDir &dir) const { return dir.filePath(QStringLiteral("data/store.json")); }

    // A failed QVERIFY in here leaves this helper and not the calling test, which goes on though
    // it is marked as failed. The bytes reach the disk when the QFile is closed at the end of the
    // function.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Saves, expecting the file as found to go aside first; gives back what the copy holds, or
    // why there is none.
    static QByteArray keptAsideBySave(PropertyStore &store)
    {
        // Must be set before the save. QtTest also fails the test if the expected warning never
        // comes, so this checks that the player's log tells of the copy.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("as found, .* is kept aside as")));
        // QVERIFY cannot be used in a function that returns a value. Each failure gives back a
        // readable text instead, which the caller's comparison then prints.
        if (!store.save())
            return QByteArrayLiteral("(the save failed)");
        // Asked for after the save, since the save is what makes the copy and sets its path.
        QFile aside(store.damagedFileKeptAt());
        if (!aside.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("(no copy kept aside)");
        return aside.readAll();
    }

private slots:
    void valuesSurviveASaveAndALoad()
    {
        QTemporaryDir dir;
        {
            // The inner scope ends the first store before the second one loads, so the values can
            // only come from the file.
            PropertyStore store(pathIn(dir));
            store.write(QStringLiteral("soundAn"), "ja");
            store.write(QStringLiteral("gespielteRundenInsgesamt"), qint64(41));
            store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund"), QStringLiteral("ål")}));
            // An empty list is a value of its own. After loading it must still be a list, unlike
            // the key never written, which has no value.
            store.write(QStringLiteral("empty"), makeTextList());
            QVERIFY(store.save());
        }
        PropertyStore again(pathIn(dir));
        QCOMPARE(again.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QVERIFY(again.read(QStringLiteral("gespielteRundenInsgesamt")).isNumber());
        QCOMPARE(*again.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), 41);
        QCOMPARE(*again.read(QStringLiteral("WoerterTiere")).list(), QStringList({u"hund"_s, u"ål"_s}));
        QVERIFY(again.read(QStringLiteral("empty")).isList());
        QVERIFY(again.read(QStringLiteral("empty")).list()->isEmpty());
        QVERIFY(!again.read(QStringLiteral("never")).hasValue());
    }

    void theEmptyKeyHoldsNothing()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        // A write under the empty key is dropped without an error: nothing can be read back and no
        // key is listed.
        store.write(QString(), makeTextList({QStringLiteral("hund")}));
        QVERIFY(!store.read(QString()).hasValue());
        QVERIFY(store.keys().isEmpty());
    }

    void aReadListIsTheStoredListItself()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund")}));
        // Nothing is written back after the append. The value read refers to the stored list, so a
        // caller that changes it changes the store.
        store.read(QStringLiteral("WoerterTiere")).list()->append(QStringLiteral("katt"));
        QCOMPARE(store.read(QStringLiteral("WoerterTiere")).list()->size(), 2);
    }

    void twoKeysWrittenWithOneListShareItAcrossARestart()
    {
        QTemporaryDir dir;
        {
            PropertyStore store(pathIn(dir));
            store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund")}));
            // Writes the value that was read, so both keys now refer to one list object. The
            // append through the second key is seen through the first.
            store.write(QStringLiteral("ausgewaehlteEditKategorie"), store.read(QStringLiteral("WoerterTiere")));
            store.read(QStringLiteral("ausgewaehlteEditKategorie")).list()->append(QStringLiteral("katt"));
            QCOMPARE(store.read(QStringLiteral("WoerterTiere")).list()->size(), 2);
            QVERIFY(store.save());
        }
        PropertyStore again(pathIn(dir));
        // Sharing has to be in the file too: after loading, a word added through one key must
        // appear under the other. Two equal but separate lists would fail here.
        again.read(QStringLiteral("ausgewaehlteEditKategorie")).list()->append(QStringLiteral("ku"));
        QCOMPARE(*again.read(QStringLiteral("WoerterTiere")).list(), QStringList({u"hund"_s, u"katt"_s, u"ku"_s}));
        // Writing one of them with another list ends the sharing.
        again.write(QStringLiteral("ausgewaehlteEditKategorie"), makeTextList());
        // The new empty list belongs to the one key alone; the other still has hund, katt and ku.
        QCOMPARE(again.read(QStringLiteral("WoerterTiere")).list()->size(), 3);
    }

    void readersRuleForSetAndNumbers_data()
    {
        // Two questions are asked of each value: whether it counts as set, and which number a
        // counter sees in it. The answers differ, for instance for -3, which is set but counts as
        // 0.
        QTest::addColumn<StoreValue>("value");
        QTest::addColumn<bool>("set");
        QTest::addColumn<qint64>("counted"); // as a counter or record reads it

        QTest::newRow("no value") << StoreValue() << false << qint64(0);
        QTest::newRow("empty text") << StoreValue(QString()) << false << qint64(0);
        // Zero counts as not set, the same as a missing value or an empty text.
        QTest::newRow("zero") << StoreValue(qint64(0)) << false << qint64(0);
        QTest::newRow("number") << StoreValue(qint64(7)) << true << qint64(7);
        QTest::newRow("negative") << StoreValue(qint64(-3)) << true << qint64(0);
        QTest::newRow("digits as text") << StoreValue("12") << true << qint64(12);
        // Reading digits stops at the first other character, so 12abc gives 12, while abc has no
        // digits at the start and gives 0.
        QTest::newRow("leading digits") << StoreValue("12abc") << true << qint64(12);
        QTest::newRow("no digits") << StoreValue("abc") << true << qint64(0);
        // Even an empty list is set, unlike an empty text.
        QTest::newRow("list") << StoreValue(makeTextList()) << true << qint64(0);
    }
    void readersRuleForSetAndNumbers()
    {
        QFETCH(StoreValue, value);
        QFETCH(bool, set);
        QFETCH(qint64, counted);
        QCOMPARE(value.isSet(), set);
        QCOMPARE(value.positiveOrZero(), counted);
    }

    void raiseCounterCountsOnAndSaves_data()
    {
        QTest::addColumn<StoreValue>("before");
        QTest::addColumn<qint64>("after");
        // The result is the value as a counter reads it, plus one. Missing, negative and
        // unreadable values read as 0 and so give 1; the text 4 gives 5.
        QTest::newRow("missing") << StoreValue() << qint64(1);
        QTest::newRow("zero") << StoreValue(qint64(0)) << qint64(1);
        QTest::newRow("negative") << StoreValue(qint64(-5)) << qint64(1);
        QTest::newRow("four") << StoreValue(qint64(4)) << qint64(5);
        QTest::newRow("text four") << StoreValue("4") << qint64(5);
        QTest::newRow("garbage") << StoreValue("x") << qint64(1);
    }
    void raiseCounterCountsOnAndSaves()
    {
        QFETCH(StoreValue, before);
        QFETCH(qint64, after);
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        store.write(QStringLiteral("c"), before);
        QCOMPARE(store.raiseCounter(QStringLiteral("c")), after);
        // The test calls no save; raising the counter and flushing is enough to bring the new
        // value to disk.
        QVERIFY(store.flush());
        PropertyStore again(pathIn(dir));
        // The type is checked too: a counter that was found as text is stored as a number from
        // then on.
        QVERIFY(again.read(QStringLiteral("c")).isNumber());
        QCOMPARE(*again.read(QStringLiteral("c")).toWholeNumber(), after);
    }

    void fileIsForItsOwnerOnly()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(store.save());
        QVERIFY(store.save()); // a second save replaces the file and must keep the mode
        const auto permissions = QFile::permissions(pathIn(dir));
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(
            !(permissions
              & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        // The folder the first save made, too.
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(pathIn(dir)).absolutePath()).constData(), &status), 0);
        // The mask leaves the permission bits and drops those that tell the kind of file. 0700
        // lets the owner alone list or enter the folder.
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
    }

    void damagedFileIsKeptAsideAndTheGameStartsFresh_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // Each row is a file that cannot be taken as a store: broken JSON, no JSON at all, or
        // sound JSON without the expected format name and values.
        QTest::newRow("truncated") << QByteArray(
            "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"soundAn\":\"ja\",\"Woe");
        // The length is given because the data starts with a zero byte; without it QByteArray
        // would stop there and the row would be an empty file. It is 4 bytes, the 7 letters and a
        // last zero byte.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x37garbage\x00", 12);
        // An empty file counts as damaged; it is not treated like a missing one.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("json array") << QByteArray("[\"soundAn\",\"ja\"]");
        QTest::newRow("object without values") << QByteArray("{\"soundAn\":\"ja\"}");
        // Having values is not enough. The format name must match as well, so a file of another
        // program is not read as a store.
        QTest::newRow("another format with values")
            << QByteArray("{\"format\":\"notes\",\"version\":1,\"values\":{\"soundAn\":\"ja\"}}");
        QTest::newRow("values without a format") << QByteArray("{\"version\":1,\"values\":{\"soundAn\":\"ja\"}}");
    }
    void damagedFileIsKeptAsideAndTheGameStartsFresh()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        writeFile(pathIn(dir), contents);

        // Set before the store is made, because the constructor both finds the damage and moves
        // the file.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("store\\.json is damaged; kept aside as .*damaged")));
        PropertyStore store(pathIn(dir));
        QVERIFY(store.keys().isEmpty());
        QVERIFY(!store.damagedFileKeptAt().isEmpty());
        QVERIFY(store.damagedFileKeptAt().contains(QStringLiteral("damaged")));
        QFile kept(store.damagedFileKeptAt());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy must hold the very bytes found, so that whatever can be rescued from them is
        // still there.
        QCOMPARE(kept.readAll(), contents);

        // The fresh store saves beside the kept file without touching it.
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(store.save());
        QCOMPARE(PropertyStore(pathIn(dir)).read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QVERIFY(QFile::exists(store.damagedFileKeptAt()));
    }

    void valuesOfAnotherShapeReadAsNotSetAndAreNotLost_data()
    {
        // Each row is valid JSON in a sound store, but not a text, a whole number, a list with
        // texts or a reference that leads to a list.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("bool") << QByteArray("true");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("object") << QByteArray("{\"a\":1}");
        QTest::newRow("not whole") << QByteArray("2.5");
        // A whole number in form, but far beyond what a qint64 can hold, so it must not be cut
        // down to some other number.
        QTest::newRow("too large") << QByteArray("1e300");
        // No entry is a text, so the value is not read at all. A list that mixes texts with other
        // entries is treated differently: its texts are read.
        QTest::newRow("list of numbers") << QByteArray("[3,4]");
        QTest::newRow("list of lists") << QByteArray("[[\"hund\"]]");
        QTest::newRow("shared with a missing key") << QByteArray("{\"sameListAs\":\"nowhere\"}");
        // The row's value is stored under the key odd, so this reference leads back to itself.
        QTest::newRow("shared with itself") << QByteArray("{\"sameListAs\":\"odd\"}");
        QTest::newRow("shared with a text") << QByteArray("{\"sameListAs\":\"soundAn\"}");
    }
    void valuesOfAnotherShapeReadAsNotSetAndAreNotLost()
    {
        QFETCH(QByteArray, json);
        QTemporaryDir dir;
        // The second key shows that one unreadable value does not spoil its neighbours.
        writeFile(pathIn(dir), "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"odd\":" + json
                                   + ",\"soundAn\":\"nein\"}}");
        {
            PropertyStore store(pathIn(dir));
            QVERIFY(!store.read(QStringLiteral("odd")).hasValue());
            QVERIFY(!store.read(QStringLiteral("odd")).isSet());
            QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("nein"));
            // Nothing would be lost by saving, because the odd value is written back, so no copy
            // is needed.
            QVERIFY(store.damagedFileKeptAt().isEmpty());
            QVERIFY(store.save());
        }
        // Saving kept the value the game could not read, exactly as found.
        QFile file(pathIn(dir));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject values = QJsonDocument::fromJson(file.readAll()).object().value(u"values"_s).toObject();
        // The row's JSON is wrapped in a list because QJsonDocument takes only an object or a list
        // at the top level; a bare true would not parse.
        QCOMPARE(values.value(u"odd"_s), QJsonDocument::fromJson("[" + json + "]").array().at(0));

        // Until the game writes the key itself.
        PropertyStore store(pathIn(dir));
        // Writing the key gives up the value kept as found, and the new text takes its place in
        // the file.
        store.write(QStringLiteral("odd"), "ny");
        QVERIFY(store.save());
        QCOMPARE(PropertyStore(pathIn(dir)).read(QStringLiteral("odd")).text(), QStringLiteral("ny"));
    }

    // Entries of other kinds in a list of texts (a hand-edited file, another version of
    // the game): the texts are read, so the player's words stay in play and the seeding
    // leaves the list alone, and the file as found is kept aside before a save drops the rest.
    void aListWithEntriesOfOtherKindsKeepsItsTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a number after a name") << QByteArray("[\"Biler\",5]") << QStringList{u"Biler"_s};
        // Texts at the top level of the list are kept in their order. The x inside the inner list
        // is not lifted out; it goes with the other entries.
        QTest::newRow("all kinds between names")
            << QByteArray("[5,\"Biler\",null,\"Fjell\",{\"a\":1},[\"x\"],true]") << QStringList{u"Biler"_s, u"Fjell"_s};
    }
    void aListWithEntriesOfOtherKindsKeepsItsTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, texts);
        QTemporaryDir dir;
        const QByteArray found = "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"ownCategoryNames\":" + json
                                 + "}}";
        writeFile(pathIn(dir), found);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lists with entries that are not texts")));
        PropertyStore store(pathIn(dir));
        QCOMPARE(*store.read(QStringLiteral("ownCategoryNames")).list(), texts);
        // Loading is not allowed to touch the disk here. The player who never saves keeps the file
        // as it was.
        QVERIFY(store.damagedFileKeptAt().isEmpty()); // nothing is changed before a save

        // The copy must equal the original byte for byte, including the entries that the saved
        // store no longer has.
        QCOMPARE(keptAsideBySave(store), found);
        QCOMPARE(*PropertyStore(pathIn(dir)).read(QStringLiteral("ownCategoryNames")).list(), texts);
        // Once: the file now holds only what the game reads.
        QVERIFY(store.save());
        // The store and one copy. A copy for each later save would make three files here.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files).size(), 2);
    }

    // The JSON reader keeps the last of keys given twice: the file cannot be read whole, and
    // before the first save changes it the file as found goes aside.
    void aFileWithKeysGivenTwiceIsKeptAsideBeforeASave_data()
    {
        QTest::addColumn<QByteArray>("found");
        QTest::addColumn<qint64>("counter");  // as the game reads it: the last one given
        QTest::addColumn<bool>("otherShape"); // holds a value of a shape the game does not know
        // The second values object wins, so the counter reads 5 and ownCategoryNames, which stands
        // in the first object alone, cannot be read. That loss is why the file is copied before a
        // save.
        QTest::newRow("the values twice")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"gespielteRundenInsgesamt\":42,"
                          "\"ownCategoryNames\":[\"Biler\"]},\"values\":{\"gespielteRundenInsgesamt\":5}}")
            << qint64(5) << false;
        QTest::newRow("a value twice") << QByteArray(
            "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"gespielteRundenInsgesamt\":42,"
            "\"gespielteRundenInsgesamt\":5}}")
                                       << qint64(5) << false;
        // The escape u0049 is the letter I, so both spellings name the same key. Comparing the raw
        // bytes of the keys would miss this pair.
        QTest::newRow("a value twice, once spelt with an escape")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"gespielteRundenInsgesamt\":42,"
                          "\"gespielteRunden\\u0049nsgesamt\":5}}")
            << qint64(5) << false;
        // The repeated key lies inside a value that is carried over unread. It must be noticed all
        // the same, since writing the value back would keep one of the two entries.
        QTest::newRow("a key twice inside a value kept as found")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"gespielteRundenInsgesamt\":5,"
                          "\"x\":{\"a\":1,\"a\":2}}}")
            << qint64(5) << true;
    }
    void aFileWithKeysGivenTwiceIsKeptAsideBeforeASave()
    {
        QFETCH(QByteArray, found);
        QFETCH(qint64, counter);
        QFETCH(bool, otherShape);
        QTemporaryDir dir;
        writeFile(pathIn(dir), found);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds keys given more than once")));
        // Expected for its own row only: a warning that is expected but never comes fails the
        // test.
        if (otherShape)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("of a shape the game does not know")));
        PropertyStore store(pathIn(dir));
        QCOMPARE(*store.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), counter);
        QVERIFY(store.damagedFileKeptAt().isEmpty()); // nothing is changed before a save

        QCOMPARE(keptAsideBySave(store), found);
    }

    // A store written by a newer version of the game may hold what this one cannot know:
    // it is read for play, and never saved over (nor moved or copied).
    void aStoreOfANewerVersionIsLeftAsItIs()
    {
        QTemporaryDir dir;
        // The themes part stands for something this version does not know and would lose by
        // saving.
        const QByteArray found =
            "{\"format\":\"quibbet-store\",\"version\":2,\"values\":{\"gespielteRundenInsgesamt\":42,"
            "\"ownCategoryNames\":[\"Biler\"]},\"themes\":{\"dark\":true}}";
        writeFile(pathIn(dir), found);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("made by a newer version")));
        PropertyStore store(pathIn(dir));
        QVERIFY(store.madeByNewerVersion());
        QVERIFY(store.keepsFileUntouched());
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        QCOMPARE(*store.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), 42);
        // Play goes on in memory: the counter rises from 42 to 43 while the file keeps 42.
        QCOMPARE(store.raiseCounter(QStringLiteral("gespielteRundenInsgesamt")), 43);
        QVERIFY(!store.save());
        QFile file(pathIn(dir));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), found);
        // One file in the folder: no copy was put aside either.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files).size(), 1);
    }

    // Each folder the store makes on the way to its file is its owner's alone, whatever the
    // umask (000 would make them open to all).
    void everyFolderItMakesIsItsOwnersAlone()
    {
        QTemporaryDir dir;
        const QString top = dir.filePath(QStringLiteral("home"));
        // The umask belongs to the whole process, so the old one is kept and put back before the
        // folders are examined. With 0 it takes no permission bits away, and the modes seen are
        // those the store asked for.
        const mode_t before = ::umask(0);
        {
            PropertyStore store(top + QStringLiteral("/share/quibbet/store.json"));
            store.write(QStringLiteral("soundAn"), "ja");
            QVERIFY(store.save());
        }
        ::umask(before);
        // Looks at each level on the way, since making a path in one call could give the private
        // mode to the last folder and leave those above it open.
        for (const QString &folder : {top, top + QStringLiteral("/share"), top + QStringLiteral("/share/quibbet")}) {
            struct stat status = {};
            QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
            // The message shows the folder and its mode in octal, as in 755, because a decimal
            // number would be hard to read as a mode.
            QVERIFY2((status.st_mode & 0777) == 0700,
                     qPrintable(QStringLiteral("%1: %2").arg(folder).arg(status.st_mode & 0777, 0, 8)));
        }
    }

    // Keys that only look alike are no duplicates: nothing goes aside.
    void keysThatDifferAreNoDuplicates()
    {
        QTemporaryDir dir;
        // Near misses for a search for repeated keys: a and A differ in case, b repeats a text and
        // not a key, and c is a text that looks like a key with its value once its quotes are
        // unescaped.
        writeFile(pathIn(dir), "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"a\":\"x\",\"A\":\"x\","
                               "\"b\":[\"a\",\"a\"],\"c\":\"\\\"a\\\":1\",\"ownCategoryNames\":[\"a\"]}}");
        PropertyStore store(pathIn(dir));
        QVERIFY(store.save());
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files).size(), 1);
    }

    // A value the game could not read is kept as found until the game writes the key;
    // then the file as it was goes aside first.
    void writingOverAValueTheGameCouldNotReadKeepsTheFileAside()
    {
        QTemporaryDir dir;
        const QByteArray found = "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"WoerterTiere\":{\"a\":1}}}";
        writeFile(pathIn(dir), found);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("of a shape the game does not know")));
        PropertyStore store(pathIn(dir));
        // This save rewrites the file but carries the unread object over, so nothing is lost and
        // no copy is made.
        QVERIFY(store.save()); // kept as found: nothing to keep aside
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        // Now the unread object would be replaced, so the next save has to copy the file first.
        store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund")}));
        // Compared as JSON and not as bytes: the earlier save has already rewritten the file, so
        // its layout may differ from the text found.
        QCOMPARE(QJsonDocument::fromJson(keptAsideBySave(store)), QJsonDocument::fromJson(found));
    }

    // A copy aside never goes through a link planted under its name (by anything that can
    // write into the folder): it is made anew beside the file, for its owner alone, and
    // nothing is made where the link points.
    void aCopyAsideNeverFollowsALink_data()
    {
        QTest::addColumn<QByteArray>("found");
        QTest::addColumn<bool>("damaged"); // moved aside at the start, else copied before a save
        QTest::newRow("a damaged file") << QByteArray("{ not a store") << true;
        QTest::newRow("a file with a value of an unknown shape")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"WoerterTiere\":{\"a\":1}}}")
            << false;
    }
    void aCopyAsideNeverFollowsALink()
    {
        QFETCH(QByteArray, found);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString path = pathIn(dir);
        writeFile(path, found);
        // A file that is moved keeps its mode, so the original is given 0600 first; the check of
        // the mode further down then holds for both rows.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString target = elsewhere.filePath(u"copied-out.json"_s);
        // Under the names of this second and the next ones, should the second end meanwhile.
        const QDateTime now = QDateTime::currentDateTime();
        // The name of a copy ends in the time to the second, as in
        // store.json.damaged-20270101-101010. The links take this second and the two after it, so
        // the store meets a link even if the clock moves on. They point to a file that does not
        // exist.
        for (int s = 0; s < 3; ++s)
            QVERIFY(QFile::link(target, path + u".damaged-"_s + now.addSecs(s).toString(u"yyyyMMdd-hhmmss"_s)));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(damaged ? u"damaged; kept aside"_s : u"shape"_s));
        PropertyStore store(path);
        // A sound file with an unread value is copied when that key is overwritten and saved; a
        // damaged one has already been moved by the constructor.
        if (!damaged) {
            store.write(u"WoerterTiere"_s, makeTextList({u"hund"_s}));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"as found, .* is kept aside as"_s));
            QVERIFY(store.save());
        }
        // Had the copy been written through a link, the target would have been created.
        QVERIFY(!QFileInfo::exists(target));
        const QString aside = store.damagedFileKeptAt();
        QCOMPARE(QFileInfo(aside).absolutePath(), QFileInfo(path).absolutePath());
        struct stat status = {};
        // With lstat a link would be seen as a link. A stat would follow it and report a regular
        // file, which would hide the mistake.
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), found);
        // The damaged file was moved, so its path is free. In the other row the saved store stands
        // there and the copy lies beside it.
        QCOMPARE(QFileInfo::exists(path), !damaged);
    }

    // Lists shared through a chain of keys share one list; keys that refer to each other
    // in a circle hold nothing the game can read, and saving keeps them as found.
    void sharedListsAreFollowedThroughOtherKeys_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QStringList>("sharing"); // the keys that share the one list
        QTest::addColumn<QStringList>("notSet");
        // Reading a goes to b, from there to c and its list, so all three keys must end at the
        // same object.
        QTest::newRow("a chain") << QByteArray(
            "\"a\":{\"sameListAs\":\"b\"},\"b\":{\"sameListAs\":\"c\"},\"c\":[\"hund\"]")
                                 << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{};
        QTest::newRow("a circle") << QByteArray(
            "\"a\":{\"sameListAs\":\"b\"},\"b\":{\"sameListAs\":\"a\"},\"c\":[\"hund\"]")
                                  << QStringList{u"c"_s} << QStringList{u"a"_s, u"b"_s};
        // a is not part of the circle but leads into it. Following references must stop here as
        // well, though it never comes back to the key it started from.
        QTest::newRow("a chain into a circle")
            << QByteArray("\"a\":{\"sameListAs\":\"b\"},\"b\":{\"sameListAs\":\"c\"},\"c\":{\"sameListAs\":\"b\"}")
            << QStringList{} << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("the empty key sharing a list")
            << QByteArray("\"\":{\"sameListAs\":\"c\"},\"c\":[\"hund\"]") << QStringList{u"c"_s} << QStringList{u""_s};
        // The list under the empty key is not read, so a, which refers to it, has nothing to share
        // and is not set either.
        QTest::newRow("the empty key") << QByteArray("\"\":[\"hund\"],\"a\":{\"sameListAs\":\"\"},\"c\":[\"hund\"]")
                                       << QStringList{u"c"_s} << QStringList{u""_s, u"a"_s};
        // Only the field's own name refers to a list, not one that goes on with U+0000.
        QTest::newRow("a longer field name") << QByteArray("\"a\":{\"sameListAs\\u0000\":\"c\"},\"c\":[\"hund\"]")
                                             << QStringList{u"c"_s} << QStringList{u"a"_s};
        // The longer name is ignored, not treated as a fault: the exact field beside it still
        // leads a to c.
        QTest::newRow("the field and a longer name")
            << QByteArray("\"a\":{\"sameListAs\\u0000\":\"x\",\"sameListAs\":\"c\"},\"c\":[\"hund\"]")
            << QStringList{u"a"_s, u"c"_s} << QStringList{};
    }
    void sharedListsAreFollowedThroughOtherKeys()
    {
        QFETCH(QByteArray, values);
        QFETCH(QStringList, sharing);
        QFETCH(QStringList, notSet);
        QTemporaryDir dir;
        writeFile(pathIn(dir), "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{" + values + "}}");
        // The second round loads what the first one saved, so the sharing and the unread
        // references must both survive being written.
        for (int round = 0; round < 2; ++round) { // as found, and after a save
            PropertyStore store(pathIn(dir));
            // An exact match: unread keys must not be listed, even though the store still holds on
            // to them for saving.
            QCOMPARE(store.keys(), sharing);
            for (const QString &key : notSet)
                QVERIFY(!store.read(key).hasValue());
            // Compares the list handles and not the texts, so two separate lists with the same
            // word would fail. With no sharing keys the loop does not run, and first is never
            // called on an empty list.
            for (const QString &key : sharing)
                QCOMPARE(store.read(key).list(), store.read(sharing.first()).list());
            QVERIFY(store.save());
        }
        QFile file(pathIn(dir));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object().value(u"values"_s).toObject();
        const QJsonObject found = QJsonDocument::fromJson("{" + values + "}").object();
        // The references that could not be followed must be in the file unchanged, so a later hand
        // edit could still mend them.
        for (const QString &key : notSet)
            QCOMPARE(saved.value(key), found.value(key));
    }

    void aStoreFileThatCannotBeOpenedIsNeverSavedOver()
    {
        QTemporaryDir dir;
        // A folder where the file should be opens like an unreadable file, even for root.
        QVERIFY(QDir().mkpath(pathIn(dir)));
        // Something inside the folder that would be missed if a save cleared the folder away to
        // put its own file there.
        writeFile(pathIn(dir) + QStringLiteral("/inside"), "the player's data");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot use .*store\\.json: ")));
        PropertyStore store(pathIn(dir));
        QVERIFY(store.keepsFileUntouched());
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        store.write(QStringLiteral("soundAn"), "ja");
        // Refused rather than tried: what stands at the path could not be read, so the store
        // cannot know what it would destroy.
        QVERIFY(!store.save());
        // The refusal concerns the file; the value written stays readable for as long as the store
        // lives.
        QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QVERIFY(QFileInfo(pathIn(dir)).isDir());
        QVERIFY(QFile::exists(pathIn(dir) + QStringLiteral("/inside")));
    }

    void storeMessagesWarnAndKeepTheirDetailsQuiet()
    {
        // Warnings and critical messages are on by default, info and debug messages off. Other
        // tests rely on the warnings being sent, since they expect them with ignoreMessage.
        QVERIFY(lcStore().isWarningEnabled());
        QVERIFY(lcStore().isCriticalEnabled());
        QVERIFY(!lcStore().isInfoEnabled());
        QVERIFY(!lcStore().isDebugEnabled());
        QCOMPARE(QString::fromLatin1(lcStore().categoryName()), QStringLiteral("quibbet.store"));
    }

    // The game never writes a file it would refuse to read: a save that would pass the
    // largest file it reads is refused, and the file there stays readable. Filled with one
    // long text, so that the 16 MiB are quick to read and write.
    void aStoreAtTheSizeLimitStaysReadable_data()
    {
        QTest::addColumn<int>("over"); // bytes beyond the limit the write would take the file
        QTest::addColumn<bool>("saved");
        QTest::newRow("to the limit") << 0 << true;
        QTest::newRow("one byte past it") << 1 << false;
    }
    void aStoreAtTheSizeLimitStaysReadable()
    {
        QFETCH(int, over);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = pathIn(dir);
        // Encodes a store with one text of the given length. Each x takes one byte, so the file's
        // size is that of an empty text plus the length.
        const auto fileOf = [](qsizetype length) {
            return StoreFile::encode({{u"notat"_s, QString(length, u'x')}}, {});
        };
        // Leaves exactly 20 bytes free. The key written below has 15 letters and takes 15 + 5 = 20
        // bytes, which fills the file to the limit; with 16 letters it takes 21 and is one byte
        // too long.
        const QByteArray found = fileOf(PrivateFiles::largestFile - 20 - fileOf(0).size());
        QCOMPARE(found.size(), PrivateFiles::largestFile - 20);
        writeFile(path, found);
        {
            PropertyStore store(path);
            // A file this near the limit must still be read; otherwise the save would be refused
            // for another reason than the one tested.
            QVERIFY(!store.keepsFileUntouched());
            // ,"k…k":7 takes the key's length and five bytes more.
            store.write(QString(15 + over, u'k'), 7);
            if (!saved)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot save the store .*reads back"_s));
            QCOMPARE(store.save(), saved);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // Saved, the file has exactly the largest size allowed. Refused, it has its old size, and
        // the bytes are compared as well.
        QCOMPARE(after.size(), saved ? PrivateFiles::largestFile : found.size());
        if (!saved)
            QVERIFY(after == found);
        // The point of the limit: whichever way the save went, a restart can read the file, and
        // the long text is whole.
        const PropertyStore again(path);
        QVERIFY(!again.keepsFileUntouched());
        QCOMPARE(again.read(u"notat"_s).text().size(), found.size() - fileOf(0).size());
    }

    // What the editor asks before it adds: whether the file would still leave the room kept
    // for play.
    void roomForAChangeKeepsTheRoomForPlay_data()
    {
        QTest::addColumn<QString>("filler"); // what the store is filled with: texts are written escaped, or
                                             // in UTF-8
        QTest::addColumn<int>("over");
        QTest::addColumn<bool>("room");
        // The fillers differ in how many bytes a character takes in the file: x takes one, å two,
        // a quote or a line break two with its backslash, a control character six as an escape,
        // and the emoji four. An estimate from the number of characters would be wrong for most of
        // them.
        const QList<std::pair<const char *, QString>> fillers{
            {"letters", u"x"_s},      {"Norwegian letters", u"å"_s},     {"quotes", u"\""_s},
            {"line breaks", u"\n"_s}, {"control characters", u"\x01"_s}, {"emoji", u"😀"_s}};
        // Two rows for each filler: a change that uses up the last free byte is allowed, and one
        // byte more is not.
        for (const auto &[name, filler] : fillers) {
            QTest::addRow("%s, to the room for play", name) << filler << 0 << true;
            QTest::addRow("%s, one byte into it", name) << filler << 1 << false;
        }
    }
    void roomForAChangeKeepsTheRoomForPlay()
    {
        QFETCH(QString, filler);
        QFETCH(int, over);
        QFETCH(bool, room);
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        // One list under two keys, so the file holds the words once and a reference for the other
        // key.
        const TextList words = makeTextList({u"hund"_s});
        store.write(u"WoerterTiere"_s, words);
        store.write(u"ausgewaehlteEditKategorie"_s, words);
        store.write(u"gespielteRundenInsgesamt"_s, qint64(9007199254740992));
        fillUntilRoomIsLeft(store, 10, filler);
        // Checks the set-up itself: exactly 10 bytes are left before the room for play begins,
        // whatever the filler.
        QCOMPARE(fileSizeOf(store), PrivateFiles::largestFile - PropertyStore::roomForPlay - 10);
        // ,"uuuuuuu" takes ten bytes, in the list that both keys share.
        const TextList changed = makeTextList({u"hund"_s, QString(7 + over, u'u')});
        // The new word takes a comma, two quotes and 7 letters, so 10 bytes fit; with 8 letters it
        // is 11 and they do not. Both keys are passed the same list, which has to be counted once:
        // counted twice it would need 20 bytes and the first row would fail.
        QCOMPARE(store.hasRoomFor({{u"WoerterTiere"_s, changed}, {u"ausgewaehlteEditKategorie"_s, changed}}), room);
        QCOMPARE(*store.read(u"WoerterTiere"_s).list(), QStringList{u"hund"_s}); // asked, not written
    }

    // The base-directory rules ignore a relative path: the store is then in ~/.local/share,
    // never under the working folder.
    void xdgFoldersThatAreNotAbsoluteAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("used");
        QTest::newRow("absolute") << QByteArray("/srv/spill/data") << true;
        QTest::newRow("relative") << QByteArray("relative/share") << false;
        QTest::newRow("from the working folder") << QByteArray("./share") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void xdgFoldersThatAreNotAbsoluteAreIgnored()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, used);
        // Asked separately because qgetenv gives an empty result both for a variable that is unset
        // and for one that is set to nothing, and the two must be restored differently.
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray was = qgetenv("XDG_DATA_HOME");
        // A guard, because a failed check returns from the test early; without it the changed
        // variable would reach the tests that follow.
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv("XDG_DATA_HOME", was);
            else
                qunsetenv("XDG_DATA_HOME");
        });
        qputenv("XDG_DATA_HOME", value);
        // An unusable value gives an empty result, which tells the caller to fall back to its
        // default folder.
        QCOMPARE(PrivateFiles::xdgFolder("XDG_DATA_HOME"), used ? QString::fromLatin1(value) : QString());
        const QString file = PropertyStore::defaultFilePath();
        const QString base = used ? QString::fromLatin1(value) : QDir::homePath() + u"/.local/share"_s;
        // The slash is part of the comparison, so a sibling folder whose name merely begins the
        // same does not pass.
        QVERIFY2(file.startsWith(base + u'/') && QDir::isAbsolutePath(file), qPrintable(file));
    }

    // What a crash between a temporary copy's link and its rename leaves is removed at the
    // next start, and only that: the game's own names, of this user, a file (or Qt's socket
    // folder holding its socket), never a link or what it points to.
    void leftoversOfACrashAreRemovedAndNothingElse()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        // Lies outside the cleaned folder. The links below lead to it, so it would vanish if the
        // removal followed one.
        const QString target = elsewhere.filePath(u"target"_s);
        writeFile(target, "not the game's");
        // Binds a Unix socket at s in the folder. Closing the descriptor does not remove the
        // socket's file, so what stays behind looks as it does after a crash.
        const auto socketIn = [](const QString &folder) {
            QDir().mkpath(folder);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(folder + u"/s"_s);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            return bound;
        };
        // One thing put into the folder, and whether the removal is expected to take it.
        struct Entry
        {
            QString name;
            enum { File, Link, Folder, SocketFolder } kind;
            bool removed;
        };
        // A leftover has the name of one of the given files, a dot and exactly six letters or
        // digits. So abc is too short, Ab3dE9x too long, Ab-dE9 has a hyphen and notes.json is not
        // among the given names. LinkXX and DirXXX do fit, but they are a link and a folder and
        // must stay.
        const QList<Entry> entries{
            {u"store.json.Ab3dE9"_s, Entry::File, true},
            {u"rating.json.xYz012"_s, Entry::File, true},
            {u".Qx81Za"_s, Entry::SocketFolder, true},
            {u".Qx81Zc"_s, Entry::Folder, true}, // made, and the crash came before the socket
            {u"store.json"_s, Entry::File, false},
            {u"store.json.damaged-20270101-101010"_s, Entry::File, false},
            {u"store.json.abc"_s, Entry::File, false},
            {u"store.json.Ab3dE9x"_s, Entry::File, false},
            {u"store.json.Ab-dE9"_s, Entry::File, false},
            {u"notes.json.Ab3dE9"_s, Entry::File, false},
            {u"store.json.LinkXX"_s, Entry::Link, false},
            {u"store.json.DirXXX"_s, Entry::Folder, false},
            {u".Qx81Zb"_s, Entry::Link, false},
        };
        for (const Entry &entry : entries) {
            const QString path = dir.filePath(entry.name);
            if (entry.kind == Entry::File)
                writeFile(path, "bytes");
            else if (entry.kind == Entry::Link)
                QVERIFY(QFile::link(target, path));
            else if (entry.kind == Entry::SocketFolder)
                QVERIFY(socketIn(path));
            else
                QVERIFY(QDir().mkdir(path));
        }
        // A folder of that name holding more than the socket is not Qt's.
        QVERIFY(socketIn(dir.filePath(u".Qx81Zd"_s)));
        // Beside the socket there is now a file that someone may want, so neither it nor the
        // socket may go.
        writeFile(dir.filePath(u".Qx81Zd/notes"_s), "kept");

        const int removed = PrivateFiles::removeLeftovers(dir.path(), {u"store.json"_s, u"rating.json"_s}, true);
        for (const Entry &entry : entries) {
            struct stat status = {};
            // With lstat a link counts as there by itself, whatever has become of its target; the
            // target is checked on its own below.
            const bool there = ::lstat(QFile::encodeName(dir.filePath(entry.name)).constData(), &status) == 0;
            QVERIFY2(there != entry.removed, qPrintable(entry.name));
        }
        QVERIFY(QFile::exists(dir.filePath(u".Qx81Zd/s"_s)));
        QVERIFY(QFile::exists(target));
        // The two temporary files and the two folders. The socket inside a removed folder is not
        // counted separately.
        QCOMPARE(removed, 4);
    }

    void aFailedSaveKeepsTheValuesInMemory()
    {
        QTemporaryDir dir;
        // A file stands where the store needs a folder, so the folder cannot be made, not even by
        // root, for whom a read-only folder would be no obstacle.
        writeFile(dir.filePath(QStringLiteral("blocker")), "a file where the folder should be");
        PropertyStore store(dir.filePath(QStringLiteral("blocker/store.json")));
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(!store.save());
        QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
    }
    void saveRequestsInOneTurnAreWrittenOnceAtItsEnd()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        QSignalSpy saved(&store, &PropertyStore::saved);
        // What a solved word does: four values, each with its own request.
        for (int n = 1; n <= 4; ++n) {
            // Each turn of the loop writes another key, so a save made too early would show as
            // missing keys after the restart.
            store.write(QStringLiteral("v%1").arg(n), n);
            store.requestSave();
        }
        QVERIFY(!QFileInfo::exists(pathIn(dir))); // nothing is written inside the handler
        // The turn ends, the writer writes and reports back.
        QVERIFY(saved.wait());
        // Flushed before counting, so that a second write still on its way would be seen and the
        // count of one is final.
        QVERIFY(store.flush());
        QCOMPARE(saved.size(), 1);
        // The signal's argument tells whether the save succeeded.
        QCOMPARE(saved.at(0).at(0).toBool(), true);
        PropertyStore again(pathIn(dir));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(again.read(QStringLiteral("v%1").arg(n)).toWholeNumber(), std::optional<qint64>(n));
    }

    void snapshotsReachTheFileInOrder()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        // Each value replaces the last under one key, so the file shows which snapshot was written
        // last.
        for (int n = 1; n <= 200; ++n) {
            store.write(QStringLiteral("n"), n);
            store.requestSave();
            QCoreApplication::processEvents(); // one snapshot a turn, while earlier ones are written
        }
        QVERIFY(store.flush());
        // Anything below 200 would mean that an older snapshot landed after a newer one, or that
        // flush returned before the last was written.
        QCOMPARE(PropertyStore(pathIn(dir)).read(QStringLiteral("n")).toWholeNumber(), std::optional<qint64>(200));
    }

    void aStoreThatGoesWritesWhatWasAskedToBeSaved_data()
    {
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("found");
        // What counts is the request: a store that goes away finishes a save that was asked for,
        // but does not save a bare write on its own. The missing key then reads as an empty text.
        QTest::newRow("a save asked for") << true << "ja";
        QTest::newRow("a write alone") << false << "";
    }
    void aStoreThatGoesWritesWhatWasAskedToBeSaved()
    {
        QFETCH(bool, requested);
        QFETCH(QString, found);
        QTemporaryDir dir;
        {
            // The scope ends before any event loop turn, so the requested save has not been
            // started by the loop; the destructor has to see to it.
            PropertyStore store(pathIn(dir));
            store.write(QStringLiteral("soundAn"), "ja");
            if (requested)
                store.requestSave();
        }
        QCOMPARE(PropertyStore(pathIn(dir)).read(QStringLiteral("soundAn")).text(), found);
    }

    void aRequestedSaveThatFailsIsReportedAndTriedAgain()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        writeFile(blocker, "a file where the folder should be");
        PropertyStore store(blocker + QStringLiteral("/store.json"));
        QSignalSpy saved(&store, &PropertyStore::saved);
        QSignalSpy failedChanged(&store, &PropertyStore::lastSaveFailedChanged);
        store.write(QStringLiteral("soundAn"), "ja");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the store to")));
        store.requestSave();
        QVERIFY(saved.wait());
        // Taken out of the spy, so that after the next wait the first entry is the second save's.
        QCOMPARE(saved.takeFirst().at(0).toBool(), false);
        QVERIFY(store.lastSaveFailed());
        // The signal tells of a change of state, not of each failure: here from fine to failed,
        // and below, as the second one, back again.
        QCOMPARE(failedChanged.size(), 1);

        QVERIFY(QFile::remove(blocker));
        // Nothing is written to the store in between. The value from before the failure is still
        // in memory, so asking again is enough once the folder can be made.
        store.requestSave();
        QVERIFY(saved.wait());
        QCOMPARE(saved.takeFirst().at(0).toBool(), true);
        QVERIFY(!store.lastSaveFailed());
        QCOMPARE(failedChanged.size(), 2);
        QCOMPARE(PropertyStore(store.filePath()).read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
    }
};

// The QCoreApplication made here gives the tests the event loop that requested saves and the waits
// for the saved signal depend on.
QTEST_GUILESS_MAIN(PropertyStoreTest)
#include "tst_propertystore.moc"

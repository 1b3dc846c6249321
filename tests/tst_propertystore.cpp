#include "StoreContents.h"
#include "store/PropertyStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class PropertyStoreTest : public QObject
{
    Q_OBJECT

    QString pathIn(const QTemporaryDir &dir) const { return dir.filePath(QStringLiteral("data/store.json")); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void valuesSurviveASaveAndALoad()
    {
        QTemporaryDir dir;
        {
            PropertyStore store(pathIn(dir));
            store.write(QStringLiteral("soundAn"), "ja");
            store.write(QStringLiteral("gespielteRundenInsgesamt"), qint64(41));
            store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund"), QStringLiteral("ål")}));
            store.write(QStringLiteral("empty"), makeTextList());
            QVERIFY(store.save());
        }
        PropertyStore again(pathIn(dir));
        QCOMPARE(again.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QVERIFY(again.read(QStringLiteral("gespielteRundenInsgesamt")).isNumber());
        QCOMPARE(*again.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), 41);
        QCOMPARE(*again.read(QStringLiteral("WoerterTiere")).list(), QStringList({"hund", "ål"}));
        QVERIFY(again.read(QStringLiteral("empty")).isList());
        QVERIFY(again.read(QStringLiteral("empty")).list()->isEmpty());
        QVERIFY(!again.read(QStringLiteral("never")).hasValue());
    }

    void theEmptyKeyHoldsNothing()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        store.write(QString(), makeTextList({QStringLiteral("hund")}));
        QVERIFY(!store.read(QString()).hasValue());
        QVERIFY(store.keys().isEmpty());
    }

    void aReadListIsTheStoredListItself()
    {
        QTemporaryDir dir;
        PropertyStore store(pathIn(dir));
        store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund")}));
        store.read(QStringLiteral("WoerterTiere")).list()->append(QStringLiteral("katt"));
        QCOMPARE(store.read(QStringLiteral("WoerterTiere")).list()->size(), 2);
    }

    void twoKeysWrittenWithOneListShareItAcrossARestart()
    {
        QTemporaryDir dir;
        {
            PropertyStore store(pathIn(dir));
            store.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund")}));
            store.write(QStringLiteral("ausgewaehlteEditKategorie"), store.read(QStringLiteral("WoerterTiere")));
            store.read(QStringLiteral("ausgewaehlteEditKategorie")).list()->append(QStringLiteral("katt"));
            QCOMPARE(store.read(QStringLiteral("WoerterTiere")).list()->size(), 2);
            QVERIFY(store.save());
        }
        PropertyStore again(pathIn(dir));
        again.read(QStringLiteral("ausgewaehlteEditKategorie")).list()->append(QStringLiteral("ku"));
        QCOMPARE(*again.read(QStringLiteral("WoerterTiere")).list(), QStringList({"hund", "katt", "ku"}));
        // Writing one of them with another list ends the sharing.
        again.write(QStringLiteral("ausgewaehlteEditKategorie"), makeTextList());
        QCOMPARE(again.read(QStringLiteral("WoerterTiere")).list()->size(), 3);
    }

    void readersRuleForSetAndNumbers_data()
    {
        QTest::addColumn<StoreValue>("value");
        QTest::addColumn<bool>("set");
        QTest::addColumn<qint64>("counted"); // as a counter or record reads it

        QTest::newRow("no value") << StoreValue() << false << qint64(0);
        QTest::newRow("empty text") << StoreValue(QString()) << false << qint64(0);
        QTest::newRow("zero") << StoreValue(qint64(0)) << false << qint64(0);
        QTest::newRow("number") << StoreValue(qint64(7)) << true << qint64(7);
        QTest::newRow("negative") << StoreValue(qint64(-3)) << true << qint64(0);
        QTest::newRow("digits as text") << StoreValue("12") << true << qint64(12);
        QTest::newRow("leading digits") << StoreValue("12abc") << true << qint64(12);
        QTest::newRow("no digits") << StoreValue("abc") << true << qint64(0);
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
        PropertyStore again(pathIn(dir));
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
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                 | QFileDevice::WriteOther)));
    }

    void damagedFileIsKeptAsideAndTheGameStartsFresh_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("truncated") << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"soundAn\":\"ja\",\"Woe");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x37garbage\x00", 12);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("json array") << QByteArray("[\"soundAn\",\"ja\"]");
        QTest::newRow("object without values") << QByteArray("{\"soundAn\":\"ja\"}");
    }
    void damagedFileIsKeptAsideAndTheGameStartsFresh()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        writeFile(pathIn(dir), contents);

        PropertyStore store(pathIn(dir));
        QVERIFY(store.keys().isEmpty());
        QVERIFY(!store.damagedFileKeptAt().isEmpty());
        QVERIFY(store.damagedFileKeptAt().contains(QStringLiteral("damaged")));
        QFile kept(store.damagedFileKeptAt());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);

        // The fresh store saves beside the kept file without touching it.
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(store.save());
        QCOMPARE(PropertyStore(pathIn(dir)).read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QVERIFY(QFile::exists(store.damagedFileKeptAt()));
    }

    void valuesOfAnotherShapeReadAsNotSetAndAreNotLost_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("bool") << QByteArray("true");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("object") << QByteArray("{\"a\":1}");
        QTest::newRow("not whole") << QByteArray("2.5");
        QTest::newRow("too large") << QByteArray("1e300");
        QTest::newRow("list with a number") << QByteArray("[\"hund\",3]");
        QTest::newRow("list of lists") << QByteArray("[[\"hund\"]]");
        QTest::newRow("shared with a missing key") << QByteArray("{\"sameListAs\":\"nowhere\"}");
    }
    void valuesOfAnotherShapeReadAsNotSetAndAreNotLost()
    {
        QFETCH(QByteArray, json);
        QTemporaryDir dir;
        writeFile(pathIn(dir), "{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"odd\":" + json
                                   + ",\"soundAn\":\"nein\"}}");
        {
            PropertyStore store(pathIn(dir));
            QVERIFY(!store.read(QStringLiteral("odd")).hasValue());
            QVERIFY(!store.read(QStringLiteral("odd")).isSet());
            QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("nein"));
            QVERIFY(store.damagedFileKeptAt().isEmpty());
            QVERIFY(store.save());
        }
        // Saving kept the value the game could not read, exactly as found.
        QFile file(pathIn(dir));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject values = QJsonDocument::fromJson(file.readAll()).object().value("values").toObject();
        QCOMPARE(values.value("odd"), QJsonDocument::fromJson("[" + json + "]").array().at(0));

        // Until the game writes the key itself.
        PropertyStore store(pathIn(dir));
        store.write(QStringLiteral("odd"), "ny");
        QVERIFY(store.save());
        QCOMPARE(PropertyStore(pathIn(dir)).read(QStringLiteral("odd")).text(), QStringLiteral("ny"));
    }

    void aStoreFileThatCannotBeOpenedIsNeverSavedOver()
    {
        QTemporaryDir dir;
        // A folder where the file should be opens like an unreadable file, even for root.
        QVERIFY(QDir().mkpath(pathIn(dir)));
        writeFile(pathIn(dir) + QStringLiteral("/inside"), "the player's data");
        PropertyStore store(pathIn(dir));
        QVERIFY(store.keepsFileUntouched());
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(!store.save());
        QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QVERIFY(QFileInfo(pathIn(dir)).isDir());
        QVERIFY(QFile::exists(pathIn(dir) + QStringLiteral("/inside")));
    }

    void aFailedSaveKeepsTheValuesInMemory()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("blocker")), "a file where the folder should be");
        PropertyStore store(dir.filePath(QStringLiteral("blocker/store.json")));
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(!store.save());
        QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
    }
};

QTEST_GUILESS_MAIN(PropertyStoreTest)
#include "tst_propertystore.moc"

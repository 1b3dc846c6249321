/*
 * Starts a helper process on a store path, kills it with SIGKILL after a short random wait and
 * reads back the file it left, sixty times on the same path.
 */
#include "store/PropertyStore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// A store being saved when the process dies (a crash, a power cut) is either the
// old store or the new one, never a mix.
class StoreCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSavingAlwaysLeavesAWholeStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        // The fixed seed repeats the same waits in each run, though where a kill lands still
        // depends on the machine.
        QRandomGenerator random(20261223);
        qint64 lastRound = 0;
        for (int kill = 0; kill < 60; ++kill) {
            QProcess child;
            child.start(QStringLiteral(STORE_SAVE_LOOP), {path});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(10000));
            QTest::qWait(int(random.bounded(1, 40)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());

            PropertyStore store(path);
            QVERIFY2(store.damagedFileKeptAt().isEmpty(), "a save was cut in the middle");
            const auto stored = store.read(QStringLiteral("round")).toWholeNumber();
            QVERIFY(stored.has_value());
            const qint64 round = *stored;
            QVERIFY(round >= 1);
            const TextList words = store.read(QStringLiteral("words")).list();
            QVERIFY(words);
            // The list's length and last word both follow from the round: round 7 has 207 words
            // and ends with "ord7_206". Words from one save beside the round of another would
            // therefore not match.
            QCOMPARE(words->size(), 200 + round % 300);
            QCOMPARE(words->constLast(), QStringLiteral("ord%1_%2").arg(round).arg(words->size() - 1));
            QCOMPARE(store.read(QStringLiteral("wordsAgain")).list(), words);
            lastRound = round;
        }
        QVERIFY(lastRound > 0);
        const QStringList leftovers = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(leftovers.filter(QStringLiteral("damaged")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(StoreCrashTest)
#include "tst_storecrash.moc"

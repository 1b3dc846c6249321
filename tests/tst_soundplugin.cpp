#include "ManualScheduler.h"
#include "app/platform/QtPlatform.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The real sound player with its plugin, as the program loads it after its first frame: on a
// thread of its own, which a sound server that never answers may hold for good.
class SoundPluginTest : public QObject
{
    Q_OBJECT

    const QRegularExpression withoutSound{u"the game plays without sound"_s};
    ManualScheduler scheduler;

private slots:
    void loadsItsPluginOnlyWhenPrepared()
    {
        QtSoundPlayer player{scheduler, QStringList{u"" QUIBBET_BUILD_FOLDER ""_s}};
        QVERIFY(!player.hasSound());
        player.prepare();
        QTRY_VERIFY(player.hasSound());
        player.play(GameSound::Win);
        player.play(GameSound::Lose);
        QVERIFY(player.stop());
    }

    void aFirstSoundLoadsThePluginOnTheSpot()
    {
        QtSoundPlayer player{scheduler, QStringList{u"/nonexistent-folder"_s, u"" QUIBBET_BUILD_FOLDER ""_s}};
        player.play(GameSound::Win);
        QTRY_VERIFY(player.hasSound());
    }

    void withoutAUsablePluginTheGamePlaysOnSilently_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no plugin") << QByteArray();
        QTest::newRow("a file that is no library") << QByteArray("not a library\n");
        QTest::newRow("an empty file") << QByteArray("");
    }
    void withoutAUsablePluginTheGamePlaysOnSilently()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!file.isNull()) {
            QFile plugin(folder.filePath(u"libquibbet_sounds.so"_s));
            QVERIFY(plugin.open(QIODevice::WriteOnly));
            plugin.write(file);
        }
        QtSoundPlayer player{scheduler, QStringList{folder.path()}};
        QTest::ignoreMessage(QtWarningMsg, withoutSound);
        player.prepare();
        QTRY_VERIFY(player.isSilent());
        QVERIFY(!player.hasSound());
        // Said once: later sounds are silent without a word.
        QTest::failOnWarning(withoutSound);
        player.play(GameSound::Win);
        player.prepare();
        QVERIFY(!player.hasSound());
        QVERIFY(player.stop());
    }

    // The plugin's factory waits as Qt Multimedia waits for a sound server that accepts and
    // never answers. The game's thread never waits with it: after a second the game is silent
    // (said once), sounds asked for meanwhile and later do not wait, the player goes without
    // waiting for that thread, and an answer that comes after all plays nothing.
    void aSoundServerThatNeverAnswersLeavesTheGameSilent()
    {
        QLibrary hanging(u"" HANGING_SOUNDS_FOLDER "/quibbet_sounds"_s);
        QVERIFY2(hanging.load(), qPrintable(hanging.errorString()));
        const auto release = reinterpret_cast<void (*)()>(hanging.resolve("quibbet_release_hanging_sounds"));
        const auto played = reinterpret_cast<int (*)()>(hanging.resolve("quibbet_hanging_sounds_played"));
        const auto made = reinterpret_cast<int (*)()>(hanging.resolve("quibbet_hanging_sounds_made"));
        const auto outputs = reinterpret_cast<int (*)()>(hanging.resolve("quibbet_hanging_sounds_outputs"));
        QVERIFY(release && played && made && outputs);

        QElapsedTimer onThisThread;
        onThisThread.start();
        {
            QtSoundPlayer player{scheduler, QStringList{u"" HANGING_SOUNDS_FOLDER ""_s}};
            player.play(GameSound::Win); // the first sound sets the player up
            // The patience starts once the plugin is in and its factory is asked.
            QTRY_COMPARE(scheduler.activeCount(), 1);
            scheduler.advance(QtSoundPlayer::serverPatience - 1ms);
            QVERIFY(!player.isSilent());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"without sound: the sound server did not answer"_s));
            scheduler.advance(1ms);
            QVERIFY(player.isSilent());
            QTest::failOnWarning(withoutSound);
            player.play(GameSound::Lose);
            player.prepare();
            QVERIFY(!player.stop()); // left behind, not waited for
        }
        // Nothing here waited for the factory (generous: the wait would be for ever).
        QVERIFY2(onThisThread.elapsed() < 30000, qPrintable(QString::number(onThisThread.elapsed())));

        release();
        QTRY_COMPARE(made(), 1);
        QTRY_COMPARE(outputs(), 0); // made at last, and gone again on its own thread
        QCOMPARE(played(), 0);
    }
};

QTEST_GUILESS_MAIN(SoundPluginTest)
#include "tst_soundplugin.moc"

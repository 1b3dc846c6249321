/*
 * Checks when the sound player loads its plugin and how it copes without one, by handing each
 * player its own list of folders to search. Loading is triggered through prepare() in one test and
 * through a first play() in another; the data-driven test offers a folder with no usable library.
 */
#include "app/platform/QtPlatform.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The real sound player with its plugin, as the program loads it after its first frame.
class SoundPluginTest : public QObject
{
    Q_OBJECT

    const QRegularExpression withoutSound{u"the game plays without sound"_s};

private slots:
    void loadsItsPluginOnlyWhenPrepared()
    {
        // The empty u"" and ""_s around the macro join with its literal into one QString.
        QtSoundPlayer player{QStringList{u"" QUIBBET_BUILD_FOLDER ""_s}};
        QVERIFY(!player.hasSound());
        player.prepare();
        QVERIFY(player.hasSound());
        player.play(GameSound::Win);
        player.play(GameSound::Lose);
    }

    void aFirstSoundLoadsThePluginOnTheSpot()
    {
        // The first folder does not exist, so the search must go on to the second.
        QtSoundPlayer player{QStringList{u"/nonexistent-folder"_s, u"" QUIBBET_BUILD_FOLDER ""_s}};
        player.play(GameSound::Win);
        QVERIFY(player.hasSound());
    }

    void withoutAUsablePluginTheGamePlaysOnSilently_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no plugin") << QByteArray();
        QTest::newRow("a file that is no library") << QByteArray("not a library\n");
        // Empty but not null, so isNull() is false and a zero-byte file is written; the first row
        // writes none.
        QTest::newRow("an empty file") << QByteArray("");
    }
    void withoutAUsablePluginTheGamePlaysOnSilently()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!file.isNull()) {
            // Closed at the end of this block, so the bytes are on disk before prepare() looks.
            QFile plugin(folder.filePath(u"libquibbet_sounds.so"_s));
            QVERIFY(plugin.open(QIODevice::WriteOnly));
            plugin.write(file);
        }
        QtSoundPlayer player{QStringList{folder.path()}};
        QTest::ignoreMessage(QtWarningMsg, withoutSound);
        player.prepare();
        QVERIFY(!player.hasSound());
        // Said once: later sounds are silent without a word.
        QTest::failOnWarning(withoutSound);
        player.play(GameSound::Win);
        player.prepare();
        QVERIFY(!player.hasSound());
    }
};

QTEST_GUILESS_MAIN(SoundPluginTest)
#include "tst_soundplugin.moc"

#include "store/PropertyStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The game as a program: how it starts where no window can open, and how it ends.
class GameProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void aQuitFromTheSystemSavesTheStore()
    {
        QTemporaryDir data;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QVERIFY(game.waitForStarted());
        // The first start seeds the store without saving; the rating prompt's own file
        // shows that start-up has run.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(data.filePath(QStringLiteral("quibbet/rating.json"))), 15000);
        QVERIFY(!QFile::exists(data.filePath(QStringLiteral("quibbet/store.json"))));
        QVERIFY(game.state() == QProcess::Running);
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        PropertyStore saved(data.filePath(QStringLiteral("quibbet/store.json")));
        QCOMPARE(saved.keys().size(), 12);
    }

    void saysWhatIsMissingInOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no display set") << QString();
        QTest::newRow("display not running") << QStringLiteral(":987");
    }
    void saysWhatIsMissingInOneLine()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(game.readAllStandardError()).trimmed();
        QVERIFY2(!said.contains(u'\n'), qPrintable(said));
        QVERIFY2(said.startsWith(QStringLiteral("quibbet: cannot open a window")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(GameProcessTest)
#include "tst_gameprocess.moc"

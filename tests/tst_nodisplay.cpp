/*
 * Starts the built game as a child process with no usable display and checks that it ends on its
 * own with code 1 and a single line on standard error.
 */
#include <QProcess>
#include <QTest>

// Started where no window can open, the game says so in one line and stops.
class NoDisplayTest : public QObject
{
    Q_OBJECT

private slots:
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
        // Each of these could let the child find a working platform from the tester's own session.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        // Wayland clients look for a default socket in this folder even when WAYLAND_DISPLAY is
        // unset.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QVERIFY(game.waitForFinished(20000));
        // A crash or abort would give CrashExit here.
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        // Trimming takes off the final line end, so a line break found below means a second line.
        const QString said = QString::fromLocal8Bit(game.readAllStandardError()).trimmed();
        QVERIFY2(!said.contains(u'\n'), qPrintable(said));
        QVERIFY2(said.startsWith(QStringLiteral("quibbet: cannot open a window")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_nodisplay.moc"

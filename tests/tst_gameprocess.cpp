#include "store/PropertyStore.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The game started offscreen on the data folder in dataHome; its "quibbet.instance"
// messages, when asked for, tell what it does for a later start.
QProcessEnvironment gameEnvironment(const QString &dataHome, bool instanceMessages = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dataHome); // private, as a runtime folder must be
    if (instanceMessages) {
        const QString rules = env.value(QStringLiteral("QT_LOGGING_RULES"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   (rules.isEmpty() ? QString() : rules + u';') + QStringLiteral("quibbet.instance.debug=true"));
    }
    return env;
}

void startGame(QProcess &game, const QString &dataHome, bool instanceMessages = false)
{
    game.setProcessEnvironment(gameEnvironment(dataHome, instanceMessages));
    game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
}

QString dataFileIn(const QTemporaryDir &dataHome, const QString &name)
{
    return dataHome.filePath(QStringLiteral("quibbet/") + name);
}

// The launches the rating prompt has counted: one for each start that went on to run.
int launchesIn(const QTemporaryDir &dataHome)
{
    QFile file(dataFileIn(dataHome, QStringLiteral("rating.json")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("launches")).toInt();
}

bool endsNormally(QProcess &game)
{
    ::kill(pid_t(game.processId()), SIGTERM);
    return game.waitForFinished(20000) && game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
}

} // namespace

// The game as a program: how it starts where no window can open, how it ends, and
// that one data folder has one run of it.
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
        QCOMPARE(game.exitCode(), 0);
        PropertyStore saved(data.filePath(QStringLiteral("quibbet/store.json")));
        QCOMPARE(saved.keys().size(), 12);
    }

    // A second start on the same data folder would save its own copy of the store over
    // the first one's games: it brings the first window to the front instead and ends.
    void aSecondStartBringsTheFirstToTheFrontAndEnds()
    {
        QTemporaryDir data;
        QProcess first;
        startGame(first, data.path(), true);
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);

        QProcess second;
        startGame(second, data.path());
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += first.readAllStandardError()).contains("brought to the front for a later start"), 10000);
        QCOMPARE(launchesIn(data), 1); // the second start ran nothing of the game
        QVERIFY(!QFile::exists(dataFileIn(data, QStringLiteral("store.json"))));

        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(endsNormally(first));
        QCOMPARE(PropertyStore(dataFileIn(data, QStringLiteral("store.json"))).keys().size(), 12);
        QVERIFY(!QFile::exists(dataFileIn(data, QStringLiteral("quibbet.lock"))));
    }

    // A later start with word lists to import brings the first window to the front too, but the
    // lists are not passed on: it says so and ends with a failure, so nothing is lost unsaid.
    void aSecondStartWithListsToImportSaysTheyWereNotImported()
    {
        QTemporaryDir data;
        QProcess first;
        startGame(first, data.path());
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);

        QFile list(data.filePath(QStringLiteral("fugler.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write("# Fugler\nSpurv\n") > 0);
        list.close();
        QProcess second;
        second.setProcessEnvironment(gameEnvironment(data.path()));
        second.start(QStringLiteral(QUIBBET_EXECUTABLE), {QStringLiteral("--import"), list.fileName()});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(second.readAllStandardError()).contains(QStringLiteral("ble ikke importert")));
        QCOMPARE(launchesIn(data), 1);
        QVERIFY(endsNormally(first));
    }

    // The socket a later start asks through lies in a folder only the player can enter, also
    // where the data folder's path is too long for a socket's address: the runtime folder,
    // or else a private folder of the game's own in the temporary folder.
    void theSocketForLaterStartsIsThePlayersAlone_data()
    {
        QTest::addColumn<QString>("runtimeFolder"); // how XDG_RUNTIME_DIR names it
        QTest::newRow("in the runtime folder") << "absolute";
        QTest::newRow("without a runtime folder") << "unset";
        // A relative path is ignored, as the base-directory rules say.
        QTest::newRow("a relative runtime folder") << "relative";
    }
    void theSocketForLaterStartsIsThePlayersAlone()
    {
        QFETCH(QString, runtimeFolder);
        const bool inRuntime = runtimeFolder == QLatin1String("absolute");
        QTemporaryDir data;
        QTemporaryDir runtime;
        QTemporaryDir temp;
        const QString dataHome = data.filePath(QString(100, u'd'));
        QVERIFY(QDir().mkpath(dataHome));
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::Permissions(0x7777))); // as /tmp, open to all
        QProcessEnvironment env = gameEnvironment(dataHome);
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        if (runtimeFolder == QLatin1String("unset"))
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else if (inRuntime)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QFileInfo(runtime.path()).fileName());
        // Started in the runtime folder's parent, where the relative name would find it.
        const QString workingFolder = QFileInfo(runtime.path()).absolutePath();
        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(workingFolder);
        first.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataHome + QStringLiteral("/quibbet/rating.json")), 15000);

        // Nothing in a folder that others can enter: every entry of the temporary folder is
        // a folder of the owner's alone.
        const QString socketFolder = inRuntime ? runtime.path() : temp.path();
        QStringList sockets;
        QDirIterator it(socketFolder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat status = {};
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
            if (S_ISSOCK(status.st_mode))
                sockets.append(path);
            else if (!inRuntime)
                QCOMPARE(int(status.st_mode & 0777), 0700);
            QCOMPARE(status.st_uid, ::geteuid());
        }
        QCOMPARE(sockets.size(), 1);
        if (!inRuntime) {
            QVERIFY2(QFileInfo(sockets.first()).absolutePath() != temp.path(), qPrintable(sockets.first()));
            // The game's own names; the sound server's client library keeps its own folder there.
            const QStringList inRuntimeFolder = QDir(runtime.path())
                                                    .entryList({QStringLiteral("quibbet*")},
                                                               QDir::AllEntries | QDir::System | QDir::Hidden);
            QVERIFY2(inRuntimeFolder.isEmpty(), qPrintable(inRuntimeFolder.join(u' ')));
        }

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(workingFolder);
        second.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0); // brought the first to the front
        QVERIFY(endsNormally(first));
    }

    void aStartAfterACrashTakesTheDataFolderOver()
    {
        QTemporaryDir data;
        QProcess crashed;
        startGame(crashed, data.path());
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);
        ::kill(pid_t(crashed.processId()), SIGKILL);
        QVERIFY(crashed.waitForFinished(10000));
        QVERIFY(QFile::exists(dataFileIn(data, QStringLiteral("quibbet.lock")))); // left behind
        // What a kill between a copy's link and its rename leaves: gone with the next start.
        const QStringList halfWritten{dataFileIn(data, QStringLiteral("store.json.Ab3dE9")),
                                      dataFileIn(data, QStringLiteral("rating.json.xYz012"))};
        for (const QString &path : halfWritten) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        QVERIFY(QDir().mkdir(dataFileIn(data, QStringLiteral(".Qx81Za"))));

        QProcess next;
        startGame(next, data.path());
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 2, 15000);
        QCOMPARE(next.state(), QProcess::Running);
        for (const QString &path : halfWritten)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        QVERIFY(!QFileInfo::exists(dataFileIn(data, QStringLiteral(".Qx81Za"))));
        QVERIFY(endsNormally(next));
    }

    void aRunThatDoesNotAnswerIsNamedInNorwegian()
    {
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(dataFileIn(data, QString())));
        // Held by a live process that is not listening for later starts.
        QLockFile held(dataFileIn(data, QStringLiteral("quibbet.lock")));
        QVERIFY(held.tryLock(0));

        QProcess game;
        startGame(game, data.path(), true);
        // Said on the terminal and, for a start from the menu, in a small window of its own,
        // which stays until it is closed.
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += game.readAllStandardError()).contains("shows in a window that the game is open"), 30000);
        QVERIFY(said.contains("quibbet: Quibbet er allerede åpent i et annet vindu.\n"));
        QCOMPARE(game.state(), QProcess::Running);
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(launchesIn(data), 0);
    }

    // A lock the game cannot judge (one written on another machine, as a restored backup or a
    // home on a network disk brings, or one of another user) whose owner does not answer is
    // taken over; one that cannot be removed at all lets the game start with a warning.
    void aLockThatCannotBeJudgedDoesNotKeepTheGameShut_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("written on another machine") << "other machine";
        QTest::newRow("of another user") << "other user";
        QTest::newRow("that cannot be removed") << "unremovable";
    }
    void aLockThatCannotBeJudgedDoesNotKeepTheGameShut()
    {
        QFETCH(QString, lock);
        QTemporaryDir data;
        const QString lockPath = dataFileIn(data, QStringLiteral("quibbet.lock"));
        QVERIFY(QDir().mkpath(dataFileIn(data, QString())));
        QProcess owner; // a live process of another user, named in the lock as its owner
        if (lock == QLatin1String("other machine")) {
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nquibbet\nelsewhere.example\n");
        } else if (lock == QLatin1String("other user")) {
            if (::geteuid() != 0)
                QSKIP("only the superuser can make a file and a process of another user");
            owner.start(QStringLiteral("setpriv"),
                        {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                         QStringLiteral("--clear-groups"), QStringLiteral("sleep"), QStringLiteral("60")});
            QVERIFY(owner.waitForStarted());
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::number(owner.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8()
                       + "\n");
            file.close();
            QVERIFY(::chown(QFile::encodeName(lockPath).constData(), 65534, 65534) == 0);
        } else {
            QVERIFY(QDir().mkpath(lockPath + QStringLiteral("/inside")));
        }

        QProcess game;
        startGame(game, data.path());
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);
        QCOMPARE(game.state(), QProcess::Running);
        QVERIFY(endsNormally(game));
        const QByteArray said = game.readAllStandardError();
        if (lock == QLatin1String("unremovable"))
            QVERIFY2(said.contains("cannot take over the lock file"), said.constData());
        else
            QVERIFY2(said.contains("took over the lock file"), said.constData());
        owner.kill();
        owner.waitForFinished();
    }

    // A sound server that accepts and never answers (Qt Multimedia would wait for it for ever):
    // the game plays on silently, answers a later start and ends at once on SIGTERM, with its
    // store saved. With the sound switched off it never reaches for the sound server at all.
    void aSoundServerThatNeverAnswersHoldsNothingUp_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    void aSoundServerThatNeverAnswersHoldsNothingUp()
    {
        QFETCH(bool, soundOn);
        QTemporaryDir data;
        QLocalServer soundServer; // listens and never says a word
        QVERIFY(soundServer.listen(data.filePath(QStringLiteral("pulse.socket"))));
        if (!soundOn) {
            PropertyStore store(dataFileIn(data, QStringLiteral("store.json")));
            store.write(QStringLiteral("soundAn"), "nein");
            QVERIFY(store.save());
        }
        QProcessEnvironment env = gameEnvironment(data.path());
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + soundServer.fullServerName());
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);
        QByteArray said;
        if (soundOn) {
            QTRY_VERIFY_WITH_TIMEOUT(soundServer.hasPendingConnections(), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(
                (said += game.readAllStandardError()).contains("without sound: the sound server did not answer"),
                15000);
            QProcess second;
            second.setProcessEnvironment(env);
            second.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
            QVERIFY(second.waitForFinished(20000));
            QCOMPARE(second.exitCode(), 0); // the first answered and came to the front
        }
        QCOMPARE(game.state(), QProcess::Running);
        ::kill(pid_t(game.processId()), SIGTERM);
        // Generous for a loaded machine; a game held by its sound would never end.
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        said += game.readAllStandardError();
        QCOMPARE(said.count("without sound"), soundOn ? 1 : 0);
        if (!soundOn) {
            soundServer.waitForNewConnection(0); // takes in a connection made and not yet seen
            QVERIFY(!soundServer.hasPendingConnections());
        }
        const PropertyStore saved(dataFileIn(data, QStringLiteral("store.json")));
        QCOMPARE(saved.keys().size(), 12);
        QCOMPARE(saved.read(QStringLiteral("soundAn")).text(), soundOn ? QStringLiteral("ja") : QStringLiteral("nein"));
        QVERIFY(!QFile::exists(dataFileIn(data, QStringLiteral("quibbet.lock"))));
    }

    // The data folder removed while the game runs: the run takes it back at once, with its lock
    // and the whole store, so a later start brings it to the front instead of playing a fresh
    // game beside it, and after both the first run's games are in the store.
    void aRemovedDataFolderIsTakenBackBeforeALaterStart()
    {
        QTemporaryDir data;
        const QString storePath = dataFileIn(data, QStringLiteral("store.json"));
        {
            PropertyStore played(storePath);
            played.write(QStringLiteral("gespielteRundenInsgesamt"), 5);
            played.write(QStringLiteral("eigeneKategorienNamen"), makeTextList({QStringLiteral("Biler")}));
            played.write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo"), QStringLiteral("saab")}));
            QVERIFY(played.save());
        }
        QProcess first;
        startGame(first, data.path());
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);

        // Gone at once, as a removal is seen from the game (which may make the folder anew while
        // a removal file by file is still under way).
        const QString gone = data.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().rename(dataFileIn(data, QString()), gone));
        QVERIFY(QDir(gone).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(storePath)
                                     && QFile::exists(dataFileIn(data, QStringLiteral("quibbet.lock"))),
                                 15000);
        QProcess second;
        startGame(second, data.path());
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0); // brought the first to the front
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(endsNormally(first));

        const PropertyStore saved(storePath);
        QCOMPARE(*saved.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), 5);
        QCOMPARE(*saved.read(QStringLiteral("Biler")).list(),
                 QStringList({QStringLiteral("volvo"), QStringLiteral("saab")}));
    }

    // A lock file that cannot be used (another user's, left by a run as root; a folder in its
    // place) lets one run play, never two: the later start finds the folder held and brings
    // the first to the front. Run as another user, the game finds the superuser's lock file.
    void aLockThatCannotBeUsedLetsOneRunPlay_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("the superuser's, to a player") << "superuser's";
    }
    void aLockThatCannotBeUsedLetsOneRunPlay()
    {
        QFETCH(QString, lock);
        QTemporaryDir data;
        const QString lockPath = dataFileIn(data, QStringLiteral("quibbet.lock"));
        QVERIFY(QDir().mkpath(dataFileIn(data, QString())));
        QStringList asPlayer;
        if (lock == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(lockPath + QStringLiteral("/inside")));
        } else {
            if (::geteuid() != 0)
                QSKIP("only the superuser can leave a file of its own in another user's folder");
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("4242\nquibbet\n" + QSysInfo::machineHostName().toUtf8() + '\n');
            file.close();
            QVERIFY(QFile::setPermissions(lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ReadOther | QFileDevice::ReadGroup));
            for (const QString &path : {data.path(), dataFileIn(data, QString())})
                QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            asPlayer = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups"), QStringLiteral(QUIBBET_EXECUTABLE)};
        }
        QProcessEnvironment env = gameEnvironment(data.path());
        env.insert(QStringLiteral("HOME"), data.path());
        const auto start = [&](QProcess &game) {
            game.setProcessEnvironment(env);
            if (asPlayer.isEmpty())
                game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
            else
                game.start(QStringLiteral("setpriv"), asPlayer);
        };
        QProcess first;
        start(first);
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 15000);
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0); // brought the first to the front
        QCOMPARE(launchesIn(data), 1);
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(endsNormally(first));
    }

    // A folder held by a run that does not answer (one whose lock file could not be used):
    // the start says the game is open rather than playing beside it.
    void aHeldFolderWhoseRunDoesNotAnswerIsRefused()
    {
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(dataFileIn(data, QString())));
        const int folder = ::open(QFile::encodeName(dataFileIn(data, QString())).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(folder >= 0 && ::flock(folder, LOCK_EX | LOCK_NB) == 0);
        QProcess game;
        startGame(game, data.path());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += game.readAllStandardError()).contains("quibbet: Quibbet er allerede åpent i et annet vindu.\n"),
            30000);
        ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(launchesIn(data), 0);
        ::close(folder);
    }

    // Several starts at once on a stale lock (one written on another machine): exactly one of
    // them plays; the others bring it to the front.
    void aStaleLockTakenOverByManyStartsHasOneWinner()
    {
        // A few rounds: a race lost by two only now and then.
        for (int round = 0; round < 4; ++round) {
            QTemporaryDir data;
            QVERIFY(QDir().mkpath(dataFileIn(data, QString())));
            QFile lock(dataFileIn(data, QStringLiteral("quibbet.lock")));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("4242\nquibbet\nelsewhere.example\n");
            lock.close();
            std::vector<std::unique_ptr<QProcess>> starts;
            for (int i = 0; i < 6; ++i) {
                starts.push_back(std::make_unique<QProcess>());
                startGame(*starts.back(), data.path());
            }
            QTRY_COMPARE_WITH_TIMEOUT(launchesIn(data), 1, 20000);
            // A loser brings the winner to the front and ends; on a machine so loaded that the
            // winner is not listening within the loser's wait, it says the game is open instead.
            std::vector<QByteArray> said(starts.size());
            const auto lost = [&] {
                qsizetype count = 0;
                for (std::size_t i = 0; i < starts.size(); ++i) {
                    said[i] += starts[i]->readAllStandardError();
                    count += starts[i]->state() == QProcess::NotRunning || said[i].contains("allerede åpent");
                }
                return count;
            };
            QTRY_COMPARE_WITH_TIMEOUT(lost(), qsizetype(starts.size() - 1), 60000);
            for (std::size_t i = 0; i < starts.size(); ++i) {
                QProcess &game = *starts[i];
                if (game.state() == QProcess::NotRunning) {
                    QCOMPARE(game.exitCode(), 0); // brought the winner to the front
                } else if (said[i].contains("allerede åpent")) {
                    ::kill(pid_t(game.processId()), SIGTERM);
                    QVERIFY(game.waitForFinished(20000));
                    QCOMPARE(game.exitCode(), 1);
                } else {
                    QVERIFY(endsNormally(game)); // the winner
                }
            }
            QCOMPARE(launchesIn(data), 1);
        }
    }

    void aDataFolderThatCannotBeUsedStopsNoStart()
    {
        QTemporaryDir data;
        QFile blocker(data.filePath(QStringLiteral("quibbet"))); // a file where the data folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess game;
        startGame(game, data.path());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += game.readAllStandardError()).contains("cannot make the lock file"), 15000);
        QCOMPARE(game.state(), QProcess::Running);
        QVERIFY(endsNormally(game));
    }

    void startsOnTwoDataFoldersRunSideBySide()
    {
        QTemporaryDir one;
        QTemporaryDir other;
        QProcess first;
        QProcess second;
        startGame(first, one.path());
        startGame(second, other.path());
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(one), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(launchesIn(other), 1, 15000);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(second.state(), QProcess::Running);
        QVERIFY(endsNormally(first));
        QVERIFY(endsNormally(second));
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

#include "store/PropertyStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// tools/store_child: a store in a process of its own, answering one line per command.
class StoreChild
{
public:
    explicit StoreChild(const QString &path)
    {
        m_process.start(QStringLiteral(STORE_CHILD), {path});
        m_process.waitForStarted();
    }
    ~StoreChild()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }
    QString ask(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(20000))
                return QStringLiteral("no answer");
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};

// What stands at a path, told apart enough to see that nothing replaced or changed it.
QString kindOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    return QStringLiteral("mode %1, %2 bytes").arg(status.st_mode, 0, 8).arg(qint64(status.st_size));
}

// Puts a file of the given kind at path: one the game must not read.
bool makeSpecialFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("endless device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile big(path); // sparse, so the test writes next to nothing
    return big.open(QIODevice::WriteOnly) && big.resize(qint64(17) << 20);
}

} // namespace

// Saving on a disk that fails: the save says so, the game plays on with what it has in
// memory, the next save that can succeed writes all of it, and the file that was there
// is never cut short or lost.
class FailingDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void aFullDiskNeverCutsTheStoreFile_data()
    {
        QTest::addColumn<int>("room"); // bytes a file may grow beyond the old file's size
        QTest::newRow("no room at all") << -1;
        QTest::newRow("room for a little more") << 64;
    }
    void aFullDiskNeverCutsTheStoreFile()
    {
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        {
            PropertyStore old(path);
            old.write(QStringLiteral("soundAn"), "nein");
            old.write(QStringLiteral("WoerterTiere"), makeTextList({QStringLiteral("hund"), QStringLiteral("katt")}));
            QVERIFY(old.save());
        }
        const QByteArray before = bytesOf(path);

        StoreChild child(path);
        QCOMPARE(child.ask(QStringLiteral("fill WoerterTiere 5000")), QStringLiteral("ok"));
        const qsizetype limit = room < 0 ? 0 : before.size() + room;
        QCOMPARE(child.ask(QStringLiteral("limit %1").arg(limit)), QStringLiteral("ok"));
        QCOMPARE(child.ask(QStringLiteral("save")), QStringLiteral("failed"));
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("store.json")}); // no half-written file left

        QCOMPARE(child.ask(QStringLiteral("limit none")), QStringLiteral("ok"));
        QCOMPARE(child.ask(QStringLiteral("save")), QStringLiteral("saved"));
        PropertyStore after(path);
        QCOMPARE(after.read(QStringLiteral("WoerterTiere")).list()->size(), 5000);
        QCOMPARE(after.read(QStringLiteral("soundAn")).text(), QStringLiteral("nein"));
    }

    void aSaveThatCannotWriteKeepsEverythingForTheNextOne_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a folder where the file was") << "folder for file";
        QTest::newRow("a file where the data folder was") << "file for folder";
        QTest::newRow("a data folder that cannot be written") << "read-only folder";
    }
    void aSaveThatCannotWriteKeepsEverythingForTheNextOne()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        const QString path = folder + QStringLiteral("/store.json");
        PropertyStore store(path);
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(store.save());
        const QByteArray before = bytesOf(path);
        const QString movedFolder = dir.filePath(QStringLiteral("moved"));

        if (fault == QLatin1String("folder for file")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        } else if (fault == QLatin1String("file for folder")) {
            QVERIFY(QDir().rename(folder, movedFolder));
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            if (::geteuid() == 0)
                QSKIP("the superuser writes into any folder; the other rows stand in for it");
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        store.write(QStringLiteral("gespielteRundenInsgesamt"), 3);
        QSignalSpy saved(&store, &PropertyStore::saved);
        QSignalSpy failedChanged(&store, &PropertyStore::lastSaveFailedChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^cannot save the store to .*store\\.json")));
        QVERIFY(!store.save());
        QCOMPARE(saved.takeFirst().at(0).toBool(), false);
        QCOMPARE(failedChanged.size(), 1);
        QVERIFY(store.lastSaveFailed());
        QVERIFY(!store.lastSaveError().isEmpty());
        QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QCOMPARE(*store.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), 3);

        if (fault == QLatin1String("folder for file")) {
            QVERIFY(entriesOf(path).isEmpty()); // nothing was written into the folder
            QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("store.json")});
            QVERIFY(QDir().rmdir(path));
        } else if (fault == QLatin1String("file for folder")) {
            QCOMPARE(bytesOf(folder), QByteArray());
            QCOMPARE(bytesOf(movedFolder + QStringLiteral("/store.json")), before);
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().rename(movedFolder, folder));
        } else {
            QCOMPARE(bytesOf(path), before);
            QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("store.json")});
            QVERIFY(QFile::setPermissions(folder,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }

        QVERIFY(store.save());
        QCOMPARE(saved.takeFirst().at(0).toBool(), true);
        QCOMPARE(failedChanged.size(), 2);
        QVERIFY(!store.lastSaveFailed());
        QVERIFY(store.lastSaveError().isEmpty());
        PropertyStore again(path);
        QCOMPARE(again.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QCOMPARE(*again.read(QStringLiteral("gespielteRundenInsgesamt")).toWholeNumber(), 3);
    }

    void aDamagedFileThatCannotBeKeptAsideIsNeverSavedOver()
    {
        QTemporaryDir dir;
        // A name of 245 bytes leaves no room for the kept-aside suffix (255 at most).
        const QString path = dir.filePath(QString(240, u'q') + QStringLiteral(".json"));
        {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("{\"format\":\"quibbet-store\",\"val");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is damaged and cannot be kept aside")));
        PropertyStore store(path);
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        QVERIFY(store.keepsFileUntouched());
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(!store.save());
        QVERIFY(store.lastSaveFailed());
        QCOMPARE(bytesOf(path), QByteArray("{\"format\":\"quibbet-store\",\"val"));
        QCOMPARE(entriesOf(dir.path()).size(), 1);
    }

    // A file in the store's or the rating prompt's place that is no regular file of a sane
    // size (a FIFO would block the start in open(), a device would be read without end) is
    // one the game cannot use: the real game starts all the same, says so, leaves it as it
    // is, and ends normally when the system asks.
    void aSpecialFileNeitherHangsNorCrashesTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linkGoesAside"); // the rating prompt follows no link
        for (const char *file : {"store.json", "rating.json"})
            for (const char *kind : {"fifo", "endless device", "file of 17 MiB"})
                QTest::addRow("%s: %s", file, kind)
                    << QString::fromLatin1(file) << QString::fromLatin1(kind)
                    << (qstrcmp(file, "rating.json") == 0 && qstrcmp(kind, "endless device") == 0);
    }
    void aSpecialFileNeitherHangsNorCrashesTheStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(bool, linkGoesAside);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("quibbet"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u'/' + file;
        QVERIFY(makeSpecialFile(kind, path));
        const QString before = kindOf(path);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(QUIBBET_EXECUTABLE), {});
        QVERIFY(game.waitForStarted());
        QByteArray said;
        const auto says = [&](const QByteArray &text) { return (said += game.readAllStandardError()).contains(text); };
        const QByteArray warning = "cannot use " + QFile::encodeName(path) + ": ";
        QTRY_VERIFY_WITH_TIMEOUT(says(warning) || game.state() != QProcess::Running, 15000);
        const bool ran = game.state() == QProcess::Running;
        if (!ran || !says(warning))
            game.kill(); // a start that hangs in open() ignores SIGTERM
        else
            ::kill(pid_t(game.processId()), SIGTERM);
        QVERIFY(game.waitForFinished(20000));
        QVERIFY2(ran && says(warning), said.constData());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        // Nothing was kept aside in its place (a link only moved aside), and the other file is
        // the game's own.
        for (const QString &entry : entriesOf(folder))
            QVERIFY2(!entry.contains(QLatin1String("damaged")), qPrintable(entry));
        if (!linkGoesAside) {
            QCOMPARE(kindOf(path), before);
            return;
        }
        const QStringList aside = entriesOf(folder).filter(file + QStringLiteral(".link-"));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(kindOf(folder + u'/' + aside.first()), before);
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }

    // In the store itself (the FIFO, which blocked, is the start's case above): such a file is one this run never saves
    // over, and the player is told that nothing is saved.
    void aSpecialStoreFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("endless device") << "endless device";
        QTest::newRow("file of 17 MiB") << "file of 17 MiB";
    }
    void aSpecialStoreFileIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        QVERIFY(makeSpecialFile(kind, path));
        const QString before = kindOf(path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot use .*store\\.json: ")));
        PropertyStore store(path);
        QVERIFY(store.keepsFileUntouched());
        QVERIFY(store.damagedFileKeptAt().isEmpty());
        store.write(QStringLiteral("soundAn"), "ja");
        QVERIFY(!store.save());
        QCOMPARE(store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
        QCOMPARE(kindOf(path), before);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("store.json")});
    }
};

QTEST_GUILESS_MAIN(FailingDiskTest)
#include "tst_failingdisk.moc"

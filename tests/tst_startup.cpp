#include "GameKeyNames.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "app/platform/SingleInstance.h"
#include "store/PrivateFiles.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
// Leaves the foreground as the platform tells the game, and waits for the write that starts
// (it goes on in the background).
[[nodiscard]] bool leaveTheForeground(TestGame &game)
{
    QSignalSpy saved(&game.store(), &PropertyStore::saved);
    game.app().theDeactivateHandler();
    return saved.wait(20000);
}

int modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}
} // namespace

// Start-up as the game does it, on test devices and a real store file.
class StartupTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        TestGame::useTemporaryDataFolder(dir);
    }

    void firstStartSeedsTwelveKeysAndDeactivationSavesThem()
    {
        TestGame game;
        game.app().initialize();
        QCOMPARE(game.navigator().stackNames(), QStringList({u"quibbet_esHomeView"_s}));
        QCOMPARE(game.store().keys().size(), 12);
        QVERIFY(!QFile::exists(game.store().filePath())); // the home screen itself does not save
        QVERIFY(game.keepAwake.on);

        QVERIFY(leaveTheForeground(game));
        QVERIFY(!game.keepAwake.on);
        PropertyStore onDisk(game.store().filePath());
        QCOMPARE(onDisk.keys(), game.store().keys());
        QCOMPARE(onDisk.read(StoreKey::soundOn).text(), QStringLiteral("ja"));
    }

    void secondStartWritesNothing()
    {
        {
            TestGame first;
            first.app().initialize();
            first.store().read(QStringLiteral("WoerterTiere")).list()->removeLast();
            first.store().write(StoreKey::soundOn, StoreKey::soundOffValue);
            first.app().theDeactivateHandler();
        }
        QFile file(PropertyStore::defaultFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        TestGame second;
        second.app().initialize();
        QCOMPARE(second.store().read(QStringLiteral("WoerterTiere")).list()->size(), 45);
        QCOMPARE(second.store().read(StoreKey::soundOn).text(), StoreKey::soundOffValue);
        QVERIFY(leaveTheForeground(second));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void losingFocusSavesAndComingBackKeepsAwake()
    {
        TestGame game;
        QVERIFY(game.start());
        game.store().write(StoreKey::soundOn, StoreKey::soundOffValue);
        // What the platform sends when the window loses focus.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(storeOnDisk(game.store()).read(StoreKey::soundOn).text(), StoreKey::soundOffValue);
        QVERIFY(!game.keepAwake.on);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(game.keepAwake.on);
    }

    // What a notice to the player needs: the application's store says that saving
    // failed, and the first save that can succeed writes everything after all.
    void aSaveThatFailsWhenTheGameLeavesTheForegroundIsKnown()
    {
        const QString folder = QFileInfo(PropertyStore::defaultFilePath()).absolutePath();
        {
            QFile blocker(folder); // a file where the data folder belongs
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TestGame game;
        game.app().initialize();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the store")));
        QVERIFY(leaveTheForeground(game));
        QVERIFY(game.store().lastSaveFailed());
        QVERIFY(game.store().damagedFileKeptAt().isEmpty());

        QVERIFY(QFile::remove(folder));
        game.app().theActivateHandler();
        QVERIFY(leaveTheForeground(game));
        QVERIFY(!game.store().lastSaveFailed());
        QCOMPARE(storeOnDisk(game.store()).keys().size(), 12);
    }

    // The rating prompt writes its file at start-up, before the store first saves: the
    // folder is the player's alone whoever makes it, and one that is open to others is
    // narrowed when the game starts.
    void theDataFolderIsThePlayersAlone_data()
    {
        QTest::addColumn<int>("before"); // the folder's mode before the start; -1: no folder
        QTest::newRow("made at start") << -1;
        QTest::newRow("there for all to read") << 0755;
        QTest::newRow("there for all to write") << 0777;
        QTest::newRow("there without the owner's rights") << 0500;
        QTest::newRow("there as it should be") << 0700;
    }
    void theDataFolderIsThePlayersAlone()
    {
        QFETCH(int, before);
        const QString folder = QFileInfo(PropertyStore::defaultFilePath()).absolutePath();
        if (before >= 0) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(before)) == 0);
        }
        TestGame game;
        game.app().initialize();
        game.app().rating().flush(); // written on a thread of its own
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + QStringLiteral("/rating.json")), 0600);
        QVERIFY(leaveTheForeground(game));
        QCOMPARE(modeOf(game.store().filePath()), 0600);
        QCOMPARE(modeOf(folder), 0700);
    }

    // The data folder removed while the game runs: the next save makes it again, and the run
    // takes its lock again and listens for later starts there, so a later start does not
    // run beside it.
    void aRemovedDataFolderIsRemadeWithItsLock()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("quibbet"));
        QVERIFY(PrivateFiles::makeFolder(folder));
        SingleInstance instance(folder);
        QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
        instance.listen();
        PropertyStore store(folder + QStringLiteral("/store.json"));
        instance.follow(store);
        store.write(StoreKey::soundOn, "ja");
        QVERIFY(store.save());

        QVERIFY(QDir(folder).removeRecursively());
        store.write(StoreKey::soundOn, "nein");
        QVERIFY(store.save());
        QTRY_VERIFY(QFile::exists(instance.lockPath()));
        QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/quibbet.socket")));
        SingleInstance later(folder);
        QCOMPARE(later.claim(), SingleInstance::Claim::HeldByAnother);
    }

    // Inside a PID namespace (a sandbox, a container) the start after a crash may get the very
    // process number its lock names: the lock is still stale, since nothing holds it.
    void aLockNamingThisVeryProcessIsStale()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("quibbet"));
        QVERIFY(PrivateFiles::makeFolder(folder));
        QFile lock(folder + QStringLiteral("/quibbet.lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                   + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
        lock.close();
        SingleInstance instance(folder);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("took over the lock file .* names process %1 ")
                                                    .arg(QCoreApplication::applicationPid())));
        QCOMPARE(instance.claim(), SingleInstance::Claim::Taken);
        QCOMPARE(SingleInstance(folder).claim(), SingleInstance::Claim::HeldByAnother);
    }

    // The data folder removed while the game runs, and a later start in the new one before
    // this run noticed: the later start's store is never written over, and the home screen
    // says why nothing is saved any more.
    void aRunWhoseFolderAnotherRunTookSavesNothingMore()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("quibbet"));
        const QString path = folder + QStringLiteral("/store.json");
        QVERIFY(PrivateFiles::makeFolder(folder));
        SingleInstance first(folder);
        QCOMPARE(first.claim(), SingleInstance::Claim::Taken);
        PropertyStore store(path);
        first.follow(store);
        store.write(StoreKey::roundsPlayed, 3);
        QVERIFY(store.save());

        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(PrivateFiles::makeFolder(folder));
        SingleInstance later(folder);
        QCOMPARE(later.claim(), SingleInstance::Claim::Taken);
        {
            PropertyStore laterStore(path);
            laterStore.write(StoreKey::roundsPlayed, 1);
            QVERIFY(laterStore.save());
        }

        store.write(StoreKey::roundsPlayed, 4);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("another run of the game has the data folder")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("this run saves nothing more")));
        QVERIFY(!store.save());
        QVERIFY(store.folderTakenByAnotherRun());
        QCOMPARE(*PropertyStore(path).read(StoreKey::roundsPlayed).toWholeNumber(), 1);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!store.save()); // quietly, from now on
        QCOMPARE(*PropertyStore(path).read(StoreKey::roundsPlayed).toWholeNumber(), 1);
    }

    // A start that finds the game open says so in a small window of its own, read as text
    // by a screen reader, which its OK closes.
    void alreadyOpenIsShownInAWindowThatOkCloses()
    {
        QQmlApplicationEngine engine;
        QVERIFY(quibbet_es::showAlreadyOpen(engine, quibbet_es::alreadyOpenMessage()));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *said = nullptr;
        QQuickItem *ok = nullptr;
        for (QQuickItem *item : window->contentItem()->childItems()) {
            if (item->property("text").toString() == QStringLiteral("Quibbet er allerede åpent i et annet vindu."))
                said = item;
            else if (item->property("text").toString() == QStringLiteral("OK"))
                ok = item;
        }
        QVERIFY(said && said->isVisible() && said->width() > 0);
        QVERIFY(ok && ok->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {},
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_VERIFY(!window->isVisible());
    }

    void ratingPromptIsSetUpWithItsTexts()
    {
        TestGame game;
        game.app().initialize();
        RatingPrompt &rating = game.app().rating();
        QCOMPARE(rating.title(), QStringLiteral("Din vurdering."));
        QCOMPARE(rating.message(), QStringLiteral("App gjennomgang? Ville være veldig hyggelig."));
        QCOMPARE(rating.rateLabel(), QStringLiteral("Ja"));
        QCOMPARE(rating.declineLabel(), QStringLiteral("Nei"));
        QCOMPARE(rating.laterLabel(), QStringLiteral("Ikke nå"));
        QCOMPARE(rating.launches(), 1);
        QVERIFY(!rating.dialogVisible());
        // Its counters live in a file of its own, never in the store.
        rating.flush();
        QVERIFY(QFile::exists(QFileInfo(game.store().filePath()).dir().filePath(QStringLiteral("rating.json"))));
        QVERIFY(!game.store().keys().join(u' ').contains(QStringLiteral("rating"), Qt::CaseInsensitive));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"

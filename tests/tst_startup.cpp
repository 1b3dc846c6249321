#include "TestGame.h"
#include "store/StoreKeys.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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
        QCOMPARE(game.navigator().stackNames(), QStringList({"quibbet_esHomeView"}));
        QCOMPARE(game.store().keys().size(), 12);
        QVERIFY(!QFile::exists(game.store().filePath())); // the home screen itself does not save
        QVERIFY(game.keepAwake.on);

        game.app().theDeactivateHandler();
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
        second.app().theDeactivateHandler();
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
        QCOMPARE(PropertyStore(game.store().filePath()).read(StoreKey::soundOn).text(), StoreKey::soundOffValue);
        QVERIFY(!game.keepAwake.on);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(game.keepAwake.on);
    }

    // What a notice to the player needs: the application's store says that saving
    // failed, and the first save that can succeed writes everything after all.
    void aSaveThatFailsWhenTheGameLeavesTheForegroundIsKnown()
    {
        TestGame game;
        const QString folder = QFileInfo(game.store().filePath()).absolutePath();
        {
            QFile blocker(folder); // a file where the data folder belongs
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        game.app().initialize();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save the store")));
        game.app().theDeactivateHandler();
        QVERIFY(game.store().lastSaveFailed());
        QVERIFY(game.store().damagedFileKeptAt().isEmpty());

        QVERIFY(QFile::remove(folder));
        game.app().theActivateHandler();
        game.app().theDeactivateHandler();
        QVERIFY(!game.store().lastSaveFailed());
        QCOMPARE(PropertyStore(game.store().filePath()).keys().size(), 12);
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
        QVERIFY(QFile::exists(QFileInfo(game.store().filePath()).dir().filePath(QStringLiteral("rating.json"))));
        QVERIFY(!game.store().keys().join(u' ').contains(QStringLiteral("rating"), Qt::CaseInsensitive));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"

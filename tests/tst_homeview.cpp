#include "TestGame.h"
#include "app/ScreenNames.h"
#include "store/StoreKeys.h"
#include "views/quibbet_esHomeView.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The home screen in the real window, offscreen, clicked like a player would.
class HomeViewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
    }

    void socialPictureOpensTheMakersPageAndTheHomeScreenStays()
    {
        TestGame game;
        QVERIFY(game.start());
        QVERIFY(game.tap(QStringLiteral("Besøk oss")));
        QCOMPARE(game.browser.opened, QList<QUrl>({quibbet_esHomeView::socialPage}));
        QCOMPARE(game.browser.opened.first().scheme(), QStringLiteral("https"));
        QCOMPARE(game.navigator().stackNames(), QStringList({"quibbet_esHomeView"}));
    }

    void buttonsOfScreensNotInTheGameAreHidden()
    {
        TestGame game;
        QVERIFY(game.start());
        const std::pair<const char *, const char *> buttons[] = {
            {"Spill", "chooseGame"}, {"To spillere", "zweispielerView"}, {"Statistikk", "StatistikView"},
            {"Egne kategorier", "editKategorien"}, {"Innstillinger", "Einstellungen"}};
        for (const auto &[label, screen] : buttons) {
            const bool exists = game.navigator().hasScreen(QString::fromLatin1(screen));
            QCOMPARE(game.findAccessible(QString::fromUtf8(label)) != nullptr, exists);
        }
    }

    void eachButtonLeadsToItsScreenKeepingTheDepth_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("play") << "Spill" << "chooseGame";
        QTest::newRow("two players") << "To spillere" << "zweispielerView";
        QTest::newRow("own categories") << "Egne kategorier" << "editKategorien";
        QTest::newRow("statistics") << "Statistikk" << "StatistikView";
        QTest::newRow("settings") << "Innstillinger" << "Einstellungen";
    }
    void eachButtonLeadsToItsScreenKeepingTheDepth()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        TestGame game;
        QVERIFY(game.start());
        QVERIFY(game.tap(button));
        QCOMPARE(game.navigator().stackNames(), QStringList({screen}));
        // And back home by its back button, at the same depth.
        QVERIFY(game.tap(QStringLiteral("Tilbake")));
        QCOMPARE(game.navigator().stackNames(), QStringList({"quibbet_esHomeView"}));
    }

    void twoPlayerButtonStartsANewMatch()
    {
        TestGame game;
        QVERIFY(game.start());
        game.store().write(StoreKey::twoPlayerRounds, 5);
        game.store().write(StoreKey::twoPlayerWins1, 3);
        game.store().write(StoreKey::twoPlayerWins2, 2);
        game.store().write(StoreKey::twoPlayerTypist, 1);
        QVERIFY(game.tap(QStringLiteral("To spillere")));
        for (const QString &key : {StoreKey::twoPlayerRounds, StoreKey::twoPlayerWins1, StoreKey::twoPlayerWins2}) {
            QVERIFY(game.store().read(key).isNumber());
            QCOMPARE(game.store().read(key), StoreValue(qint64(0)));
        }
        QVERIFY(game.store().read(StoreKey::twoPlayerTypist).isNumber());
        QCOMPARE(game.store().read(StoreKey::twoPlayerTypist), StoreValue(qint64(2)));
        // The reset is not saved by itself.
        QVERIFY(!QFile::exists(game.store().filePath()));
    }

    // Two taps in one turn of the event loop: the first screen change wins, and the
    // button that lost changes nothing in the store.
    void aSecondQuickTapOnTwoPlayersResetsNothing()
    {
        TestGame game;
        QVERIFY(game.start());
        game.store().write(StoreKey::twoPlayerRounds, 5);
        game.store().write(StoreKey::twoPlayerWins1, 3);
        game.store().write(StoreKey::twoPlayerTypist, 1);
        // As the looks call them: a mouse click may already let the queued change run.
        auto *home = qobject_cast<quibbet_esHomeView *>(game.navigator().currentScreen());
        QVERIFY(home);
        home->button2_clickHandler();
        home->button6_clickHandler();
        game.settle();
        QCOMPARE(game.navigator().stackNames(), QStringList({"chooseGame"}));
        QCOMPARE(game.store().read(StoreKey::twoPlayerRounds), StoreValue(qint64(5)));
        QCOMPARE(game.store().read(StoreKey::twoPlayerWins1), StoreValue(qint64(3)));
        QCOMPARE(game.store().read(StoreKey::twoPlayerTypist), StoreValue(qint64(1)));
    }

    void turningTheDeviceRearrangesTheButtons()
    {
        TestGame game;
        QVERIFY(game.start({540, 960}));
        auto *home = game.navigator().currentScreen();
        QCOMPARE(home->property("orientationState").toString(), QStringLiteral("portrait"));
        game.window()->resize(960, 540);
        game.settle();
        QCOMPARE(home->property("orientationState").toString(), QStringLiteral("landscape"));
        QCOMPARE(game.navigator().currentScreen(), home); // the same screen, not a new one
        game.window()->resize(540, 960);
        game.settle();
        QCOMPARE(home->property("orientationState").toString(), QStringLiteral("portrait"));
    }

    void everyButtonsLabelStaysInsideIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("small phone turned") << QSize(640, 360);
        QTest::newRow("tablet") << QSize(1200, 1600);
        QTest::newRow("turned tablet") << QSize(1600, 1200);
        QTest::newRow("turned phone") << QSize(1920, 1080);
    }
    void everyButtonsLabelStaysInsideIt()
    {
        QFETCH(QSize, size);
        TestGame game;
        QVERIFY(game.start(size));
        int checked = 0;
        for (const char *label : {"Spill", "To spillere", "Statistikk", "Egne kategorier", "Innstillinger"}) {
            QQuickItem *button = game.findAccessible(QString::fromUtf8(label));
            if (!button)
                continue; // a screen not in the game yet
            QQuickItem *text = nullptr;
            QList<QQuickItem *> pending{button};
            while (!pending.isEmpty() && !text) {
                QQuickItem *item = pending.takeFirst();
                if (item->property("text").toString() == QString::fromUtf8(label) && item->property("contentWidth").isValid()
                    && item != button)
                    text = item;
                pending.append(item->childItems());
            }
            QVERIFY2(text, label);
            const QRectF drawn = text->mapRectToItem(button, QRectF(0, 0, text->property("contentWidth").toReal(),
                                                                    text->property("contentHeight").toReal()));
            QVERIFY2(drawn.left() >= 0 && drawn.right() <= button->width(), label);
            ++checked;
        }
        QVERIFY(checked >= 3);
    }

    void backKeyOnTheLastScreenClosesTheGame_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Esc") << Qt::Key_Escape << Qt::KeyboardModifiers();
        QTest::newRow("Android's back key") << Qt::Key_Back << Qt::KeyboardModifiers();
        QTest::newRow("Alt+Left") << Qt::Key_Left << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void backKeyOnTheLastScreenClosesTheGame()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TestGame game;
        QVERIFY(game.start());
        QSignalSpy quit(&game.navigator(), &ScreenNavigator::quitRequested);
        QTest::keyClick(game.window(), key, modifiers);
        QCOMPARE(quit.count(), 1);
    }

    // The dialog takes the key (Qt's popups take Android's back key as they take Esc), so the
    // game is not closed beneath it.
    void backKeyClosesTheRatingDialogFirst()
    {
        TestGame game;
        QVERIFY(game.start());
        game.app().rating().showDialog();
        game.settle();
        QVERIFY(game.findAccessible(QStringLiteral("Ikke nå")));
        QSignalSpy quit(&game.navigator(), &ScreenNavigator::quitRequested);
        QTest::keyClick(game.window(), Qt::Key_Escape);
        game.settle();
        QVERIFY(!game.app().rating().dialogVisible());
        QVERIFY(!game.findAccessible(QStringLiteral("Ikke nå")));
        QCOMPARE(quit.count(), 0);
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::home}));
    }
};

QTEST_MAIN(HomeViewTest)
#include "tst_homeview.moc"

#include "PlayerSteps.h"
#include "TestGame.h"
#include "app/platform/WindowEnd.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/home/quibbet_esHomeView.h"
#include "views/play/ListGameScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real window on a Wayland compositor (headless weston, started by tst_wayland.sh with a
// screen of the size each case names): the compositor configures, maps and shows the window,
// and the game draws on it. The player's taps and keys are given to the window as Qt's platform
// layer gives them, since headless weston has no seat to send them from.
class WaylandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    QScreen *screen() const { return game->window()->screen(); }
    bool screenIsLandscape() const { return screen()->size().width() > screen()->size().height(); }
    const quibbet_esHomeView *home() const
    {
        return qobject_cast<const quibbet_esHomeView *>(game->navigator().currentScreen());
    }
    // A frame drawn after this call, on the compositor's window.
    bool drawsAFrame() const
    {
        QSignalSpy frames(game->window(), &QQuickWindow::frameSwapped);
        game->window()->update();
        return frames.wait(10000) || frames.count() > 0;
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
        // As the game starts: the window at the size it asks for on this screen.
        QVERIFY(game->start(QSize()));
        QVERIFY(drawsAFrame());
        QVERIFY(home());
    }
    void cleanup() { game.reset(); }

    // A phone's screen (portrait or turned): the window takes the room the shell gives it, a
    // maximised window the width of the screen, and lays the home screen out for its shape.
    void fillsAPhoneScreen()
    {
        QVERIFY2(screen()->size().width() < 540 || screen()->size().height() < 960, "not a phone's screen");
        QTRY_VERIFY(game->window()->windowStates() & Qt::WindowMaximized);
        QTRY_COMPARE(game->window()->width(), screen()->size().width());
        // Less only the shell's own panel.
        QVERIFY2(game->window()->height() > screen()->size().height() - 64,
                 qPrintable(QStringLiteral("%1 px high on a screen %2 px high")
                                .arg(game->window()->height())
                                .arg(screen()->size().height())));
        QCOMPARE(game->app().metrics().width(), qreal(game->window()->width()));
        QCOMPARE(home()->layout().landscape, screenIsLandscape());
    }

    // A round on the phone: a tap opens the chooser and a category, a typed letter is played,
    // and the back key (Esc) leaves the round for the chooser.
    void playsOnAPhone()
    {
        game->store().write(StoreKey::wordList(QStringLiteral("Tiere")), makeTextList(PlayerSteps::animals));
        PlayerSteps::dealNext(*game, 0, PlayerSteps::animals.size()); // "hund"
        QVERIFY(game->tap(QStringLiteral("Spill")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        QVERIFY(game->scrollTo(QStringLiteral("Dyr")));
        QVERIFY(game->tap(QStringLiteral("Dyr")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        auto *round = qobject_cast<ListGameScreen *>(game->navigator().currentScreen());
        QVERIFY(round);
        QCOMPARE(round->gameBoard().wordRowText(), QStringLiteral("strek strek strek strek"));

        game->type(QStringLiteral("u"));
        QVERIFY(game->settle());
        QCOMPARE(round->gameBoard().wordRowText(), QStringLiteral("strek U strek strek"));
        QVERIFY(!round->gameBoard().isKeyShown(QStringLiteral("U")));
        QVERIFY(drawsAFrame());

        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        QVERIFY(game->findAccessible(QStringLiteral("Land")));
    }

    // The window goes with a frame in flight (just drawn, not yet done on the compositor's
    // side), however the game ends: it waits for that frame to land, drawing nothing more, and
    // then goes. Only a hang would pass the limit, which is set far off.
    void endsBetweenFrames_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the owner destroys it") << QStringLiteral("destroy");
        QTest::newRow("the shell closes it") << QStringLiteral("close");
        QTest::newRow("the game quits") << QStringLiteral("quit");
    }
    void endsBetweenFrames()
    {
        QFETCH(QString, end);
        const std::chrono::seconds limit(30);
        QQuickWindow *window = game->window();
        if (end != QLatin1String("destroy"))
            closeBetweenFrames(*window, limit);
        QVERIFY(drawsAFrame());
        QSignalSpy laterFrames(window, &QQuickWindow::frameSwapped);

        if (end == QLatin1String("destroy")) {
            QVERIFY(destroyBetweenFrames(*window, limit));
        } else {
            bool stillUpAfterTheEndBegan = false;
            bool gaveUp = false;
            QTimer::singleShot(0, window, [&] {
                if (end == QLatin1String("close"))
                    window->close();
                else
                    QCoreApplication::quit();
                stillUpAfterTheEndBegan = window->handle() != nullptr;
            });
            QTimer::singleShot(limit / 2, qApp, [&] {
                gaveUp = true;
                QCoreApplication::exit(1);
            });
            QCOMPARE(QGuiApplication::exec(), 0);
            QVERIFY(!gaveUp);
            QVERIFY(stillUpAfterTheEndBegan);
        }
        QVERIFY(!window->handle());
        QCOMPARE(laterFrames.count(), 0);
    }

    // A desktop's screen: the phone-shaped window, which turns to landscape when it is resized so.
    void turnsOnADesktop()
    {
        QVERIFY2(screen()->size().width() >= 960 && screen()->size().height() >= 960, "not a desktop's screen");
        QVERIFY(!(game->window()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        QCOMPARE(game->window()->size(), QSize(540, 960));
        QVERIFY(!home()->layout().landscape);

        game->window()->resize(960, 540);
        QTRY_COMPARE(game->window()->size(), QSize(960, 540));
        QTRY_VERIFY(home()->layout().landscape);
        QCOMPARE(game->app().metrics().width(), 960.0);
        QVERIFY(drawsAFrame());
        QVERIFY(game->tap(QStringLiteral("Spill")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
    }
};

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"

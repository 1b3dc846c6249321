#include "TestGame.h"
#include "framework/ScreenNavigator.h"
#include "views/ScreenNames.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

// The window's stack of screens in the real window: screens that change faster than
// their slides, as a quick player or a stuck back key makes them.
class ScreenStackTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static QQuickItem *stackOf(TestGame &game) { return game.findNamed(QStringLiteral("screens")); }
    static QList<QQuickItem *> looks(TestGame &game) { return stackOf(game)->childItems(); }

    // Carries out one change without waiting for anything to be drawn.
    static void change(TestGame &game, const std::function<void()> &request)
    {
        request();
        game.navigator().processPending();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { TestGame::useTemporaryDataFolder(dir); }

    void changesFasterThanTheSlideKeepOneLookBesideTheCurrent()
    {
        TestGame game;
        game.random.fallback = 0.5; // the game screens come and go: any word serves
        QVERIFY(game.start());
        ScreenNavigator &nav = game.navigator();
        const std::vector<std::function<void()>> cycle = {
            [&] { nav.push(ScreenName::chooseGame); },
            [&] { nav.push(ScreenName::gameView, QStringLiteral("Tiere")); },
            [&] { nav.pop(); },
            [&] { nav.pop(); },
            [&] { nav.push(ScreenName::editKategorien); },
            [&] { nav.push(ScreenName::editWords); },
            [&] { nav.pop(); },
            [&] { nav.pop(); },
        };
        std::vector<QPointer<Screen>> shown;
        for (int i = 0; i < 40; ++i) {
            change(game, cycle[std::size_t(i) % cycle.size()]);
            shown.emplace_back(nav.currentScreen());
            QVERIFY2(looks(game).size() <= 2,
                     qPrintable(QStringLiteral("%1 looks after change %2").arg(looks(game).size()).arg(i + 1)));
        }
        QVERIFY(game.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(nav.stackNames(), QStringList{ScreenName::quibbet_esHomeView});
        const QList<QQuickItem *> left = looks(game);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first()->property("view").value<QObject *>(), nav.currentScreen());
        QCOMPARE(left.first()->x(), 0.0);
        QVERIFY(nav.currentScreen()->hasArrived());
        // Every screen but the last is gone with its look.
        shown.pop_back();
        for (const QPointer<Screen> &screen : shown)
            QVERIFY(screen.isNull());
        // And the home screen that came last still answers a tap.
        QVERIFY(game.tap(QStringLiteral("Spill")));
        QVERIFY(game.settle());
        QCOMPARE(nav.stackNames().last(), ScreenName::chooseGame);
    }

    void aScreenArrivesWhenItsSlideHasEnded()
    {
        TestGame game;
        game.random.fallback = 0.5; // the game screens come and go: any word serves
        QVERIFY(game.start());
        ScreenNavigator &nav = game.navigator();
        // The first screen comes without a slide.
        QVERIFY(nav.currentScreen()->hasArrived());

        change(game, [&] { nav.push(ScreenName::chooseGame); });
        QPointer<Screen> chooser = nav.currentScreen();
        QVERIFY(stackOf(game)->property("busy").toBool());
        QVERIFY(!chooser->hasArrived());
        QVERIFY(game.settle());
        QVERIFY(chooser->hasArrived());

        // A screen left while it slides in never arrives; the one after it does.
        change(game, [&] { nav.push(ScreenName::gameView, QStringLiteral("Tiere")); });
        QPointer<Screen> game1 = nav.currentScreen();
        QSignalSpy arrivals(game1.data(), &Screen::arrivedChanged);
        change(game, [&] { nav.pop(); });
        QVERIFY(game.settle());
        QCOMPARE(arrivals.count(), 0);
        QCOMPARE(nav.stackNames().last(), ScreenName::chooseGame);
        QVERIFY(nav.currentScreen()->hasArrived());
    }

    void keysGoToTheScreenThatSlidesIn()
    {
        TestGame game;
        game.random.fallback = 0.5; // the game screens come and go: any word serves
        QVERIFY(game.start());
        ScreenNavigator &nav = game.navigator();
        change(game, [&] { nav.push(ScreenName::gameView, QStringLiteral("Tiere")); });
        QVERIFY(stackOf(game)->property("busy").toBool());
        QQuickItem *look = looks(game).last();
        QCOMPARE(look->property("view").value<QObject *>(), nav.currentScreen());
        QQuickItem *focused = game.window()->activeFocusItem();
        QVERIFY(focused);
        QVERIFY2(look->isAncestorOf(focused), "the keys would go to the screen on its way out");
        QVERIFY(game.settle());
    }

    // The control that had the focus on the screen being left stays whole while that
    // screen slides out (a screen reader reads the new focus against the old one), and
    // goes with its look when the slide ends.
    void theLeavingFocusLivesUntilItsSlideEnds()
    {
        TestGame game;
        QVERIFY(game.start());
        ScreenNavigator &nav = game.navigator();
        change(game, [&] { nav.push(ScreenName::editKategorien); });
        QVERIFY(game.settle());
        const QPointer<QQuickItem> row = game.window()->activeFocusItem();
        QVERIFY(row);
        const QPointer<QQuickItem> look = looks(game).last();
        QVERIFY(look->isAncestorOf(row));
        change(game, [&] { nav.pop(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(stackOf(game)->property("busy").toBool());
        QVERIFY2(row, "the row that had the focus is gone while its screen slides out");
        QVERIFY(row->isVisible());
        QVERIFY(!look->isAncestorOf(game.window()->activeFocusItem()));
        QVERIFY(game.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row.isNull());
        QVERIFY(look.isNull());
    }

    // A screen reader keeps the state it first read of an item, and one outside the window
    // reads as not showing: with a reader the new look stands in the window as it comes, and
    // has arrived, while the one it replaces is out of the window.
    void withAScreenReaderTheNewLookStandsInPlaceAtOnce()
    {
        TestGame game;
        QVERIFY(game.start());
        stackOf(game)->setProperty("keepsLeavingLook", true);
        ScreenNavigator &nav = game.navigator();
        for (const bool back : {false, true}) {
            const QPointer<QQuickItem> before = looks(game).last();
            change(game, [&] { back ? nav.pop() : nav.push(ScreenName::chooseGame); });
            QVERIFY(!stackOf(game)->property("busy").toBool());
            QQuickItem *look = looks(game).last();
            QCOMPARE(look->property("view").value<QObject *>(), nav.currentScreen());
            QCOMPARE(look->x(), 0.0);
            QVERIFY(nav.currentScreen()->hasArrived());
            QVERIFY(before && before != look);
            QCOMPARE(std::abs(before->x()), look->width());
            QVERIFY(!before->isEnabled());
        }
    }

    // With a screen reader the look that slid out stays until the next change, which
    // takes it away before it makes its own look.
    void aLookThatSlidOutStaysForAScreenReaderUntilTheNextChange()
    {
        TestGame game;
        QVERIFY(game.start());
        stackOf(game)->setProperty("keepsLeavingLook", true);
        ScreenNavigator &nav = game.navigator();
        change(game, [&] { nav.push(ScreenName::editKategorien); });
        QVERIFY(game.settle());
        const QPointer<QQuickItem> row = game.window()->activeFocusItem();
        const QPointer<QQuickItem> look = looks(game).last();
        QVERIFY(row && look->isAncestorOf(row));
        change(game, [&] { nav.pop(); });
        QVERIFY(game.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(row, "the row that had the focus is gone once its screen has slid out");
        QVERIFY(!row->isEnabled());
        QVERIFY(!look->isAncestorOf(game.window()->activeFocusItem()));
        QCOMPARE(looks(game).size(), 2);
        change(game, [&] { nav.push(ScreenName::chooseGame); });
        QVERIFY(!looks(game).contains(look.data()));
        QVERIFY(looks(game).size() <= 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(look.isNull());
    }
};

QTEST_MAIN(ScreenStackTest)
#include "tst_screenstack.moc"

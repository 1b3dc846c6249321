/*
 * Checks the two-player result screen by opening it through the navigator and comparing what it
 * shows, where it places things and where it leads. The tests that inspect the view's own
 * properties go through openResult and drive it directly, while the later ones start the game,
 * settle it and tap buttons by their visible text. The store carries the score and the last typist
 * from screen to screen, so tests fill it before opening the screen and compare snapshots to show
 * that opening it or leaving it writes nothing.
 */
#include "GameKeyNames.h"
#include "ProbeScreen.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "views/ScreenNames.h"
#include "views/twoplayer/ErgebnisMultiplayerView.h"
#include "views/twoplayer/zweispielerView.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The two-player result screen: the score as the store holds it, and the two ways on.
class ErgebnisMultiplayerViewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Used by the swap test alone, for its probe screen, and kept apart from the data folder in
    // dir.
    QTemporaryDir looks;

    // The push is queued, so currentScreen() would still be the earlier screen without
    // processPending(). The cast gives null if another screen came up, which is why callers verify
    // the result before using it.
    static ErgebnisMultiplayerView *openResult(TestGame &game)
    {
        game.navigator().push(ScreenName::ErgebnisMultiplayerView);
        game.navigator().processPending();
        return qobject_cast<ErgebnisMultiplayerView *>(game.navigator().currentScreen());
    }

private slots:
    void init() { TestGame::useTemporaryDataFolder(dir); }

    void labelsShowTheStoredScore_data()
    {
        QTest::addColumn<StoreValue>("wins1");
        QTest::addColumn<StoreValue>("wins2");
        QTest::addColumn<StoreValue>("rounds");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("never written") << StoreValue() << StoreValue() << StoreValue()
                                       << QStringList{u"0"_s, u"0"_s, u"0"_s};
        QTest::newRow("first round solved by player 2")
            << StoreValue(0) << StoreValue(1) << StoreValue(1) << QStringList{u"0"_s, u"1"_s, u"1"_s};
        QTest::newRow("long match") << StoreValue(12) << StoreValue(9) << StoreValue(25)
                                    << QStringList{u"12"_s, u"9"_s, u"25"_s};
        // The text is read as a number, not copied: "04" has to show as 4.
        QTest::newRow("digits as text") << StoreValue("3") << StoreValue("04") << StoreValue("7")
                                        << QStringList{u"3"_s, u"4"_s, u"7"_s};
        // Text without digits, a negative count and a list each fall back to 0, and one bad value
        // does not stop the other labels from showing.
        QTest::newRow("malformed") << StoreValue(u"mange"_s) << StoreValue(-2) << StoreValue(makeTextList({u"5"_s}))
                                   << QStringList{u"0"_s, u"0"_s, u"0"_s};
    }
    void labelsShowTheStoredScore()
    {
        QFETCH(StoreValue, wins1);
        QFETCH(StoreValue, wins2);
        QFETCH(StoreValue, rounds);
        QFETCH(QStringList, shown);
        TestGame game;
        game.app().initialize();
        game.store().write(StoreKey::twoPlayerWins1, wins1);
        game.store().write(StoreKey::twoPlayerWins2, wins2);
        game.store().write(StoreKey::twoPlayerRounds, rounds);
        // Taken after the writes and before the screen opens, so the last comparison catches a
        // view that repairs or rewrites odd values such as "04" or -2 while showing them.
        const auto before = storeContents(game.store());
        ErgebnisMultiplayerView *result = openResult(game);
        QVERIFY(result);
        QCOMPARE(result->lbl2Text(), QStringLiteral("Poeng Spiller 1: \n") + shown[0]);
        QCOMPARE(result->lbl3Text(), QStringLiteral("Poeng Spiller 2: \n") + shown[1]);
        QCOMPARE(result->lbl4Text(), QStringLiteral("Totalt runder: \n") + shown[2]);
        QCOMPARE(storeContents(game.store()), before);
    }

    // The labels over the buttons with equal gaps between them and before the first
    // button and a smaller one between the buttons, centred across; the rest of the
    // rule both result screens share is in tst_resultlayout.
    void columnHasEqualGapsAndACloserPairOfButtons_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("small phone") << QSizeF(360, 640);
        QTest::newRow("phone") << QSizeF(1080, 1920);
        QTest::newRow("tall phone") << QSizeF(1080, 2400);
        QTest::newRow("tablet") << QSizeF(1200, 1600);
    }
    void columnHasEqualGapsAndACloserPairOfButtons()
    {
        QFETCH(QSizeF, size);
        const ResultLayout l = ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160));
        // Listed from top to bottom; the gap checks below rely on this order of neighbours.
        const QRectF column[] = {l.lbl2, l.lbl3, l.lbl4, l.btnNeueRunde, l.btnMenue};
        const QRectF screen(QPointF(0, 0), size);
        for (const QRectF &box : column) {
            QVERIFY(screen.contains(box));
            QCOMPARE(box.center().x(), size.width() / 2);
        }
        const qreal gap = l.lbl3.top() - l.lbl2.bottom();
        QVERIFY(gap > 0);
        // QCOMPARE on qreal allows for rounding, so the gaps may differ in the last digits after
        // scaling.
        QCOMPARE(l.lbl4.top() - l.lbl3.bottom(), gap);
        QCOMPARE(l.btnNeueRunde.top() - l.lbl4.bottom(), gap);
        const qreal buttonGap = l.btnMenue.top() - l.btnNeueRunde.bottom();
        QVERIFY(buttonGap > 0 && buttonGap < gap);
        // The font grows with the same factor as the column. On the 360 by 640 screen the factor
        // may be at most 640 / 1300, about 0.49, which keeps the label font below 30.
        QCOMPARE(l.labelFont, 60 * l._scaleFaktor);
        // The height sets the scale, unless the screen is too narrow for the column.
        QVERIFY(l._scaleFaktor <= size.height() / 1300);
    }

    void layoutFollowsTheScreen()
    {
        TestGame game;
        game.app().initialize();
        game.app().metrics().setSize(360, 640);
        ErgebnisMultiplayerView *result = openResult(game);
        QVERIFY(result);
        QCOMPARE(result->layout(), ResultLayout::forScreen(game.app().metrics()));
        // Attached once the view is open, so the count covers just the changes made from here on.
        QSignalSpy changed(result, &ErgebnisMultiplayerView::layoutChanged);
        game.app().metrics().setSize(1200, 1600);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(result->layout(), ResultLayout::forScreen(ScreenMetrics(1200, 1600, 160)));
        game.app().metrics().setDpi(game.app().metrics().dpi() * 2); // the column does not depend on the density
        // Still 1: doubling the density must not even announce a change, since the resulting
        // layout would be equal.
        QCOMPARE(changed.size(), 1);
    }

    void aSecondTapBeforeTheChangeIsIgnored()
    {
        TestGame game;
        game.app().initialize();
        ErgebnisMultiplayerView *result = openResult(game);
        QVERIFY(result);
        // All three calls come before the queued change is carried out. The first one wins: the
        // stack ends in zweispielerView, with no second entry from the third call and no other
        // target from the second.
        result->checkCorrect2();
        result->checkCorrect3();
        result->checkCorrect2();
        game.navigator().processPending();
        QCOMPARE(game.navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::zweispielerView}));
    }

    // In the real window.

    void newRoundButtonOpensTheEntryForTheOtherPlayer()
    {
        TestGame game;
        QVERIFY(game.start({360, 640}));
        // Player 1 typed the last word, so the entry screen has to ask for "Spiller 2" next. The
        // wins of player 1 stay unwritten and show as 0.
        game.store().write(StoreKey::twoPlayerTypist, 1);
        game.store().write(StoreKey::twoPlayerWins2, 1);
        game.store().write(StoreKey::twoPlayerRounds, 1);
        game.navigator().push(ScreenName::ErgebnisMultiplayerView);
        QVERIFY(game.settle());
        QVERIFY(game.findAccessible(QStringLiteral("Poeng Spiller 1: \n0")));
        QVERIFY(game.findAccessible(QStringLiteral("Poeng Spiller 2: \n1")));
        QVERIFY(game.findAccessible(QStringLiteral("Totalt runder: \n1")));
        QVERIFY(game.findAccessible(QStringLiteral("Meny")));
        const auto before = storeContents(game.store());
        QVERIFY(game.tap(QStringLiteral("Ny runde")));
        QCOMPARE(game.navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::zweispielerView}));
        QVERIFY(game.findAccessible(QStringLiteral("Spiller 2")));
        // A tap on "Ny runde" does not yet store the new typist; that happens when the word is
        // played, as the swap test shows.
        QCOMPARE(storeContents(game.store()), before);
    }

    void menuButtonGoesHome()
    {
        TestGame game;
        QVERIFY(game.start({1200, 1600}));
        game.navigator().push(ScreenName::ErgebnisMultiplayerView);
        QVERIFY(game.settle());
        const auto before = storeContents(game.store());
        QVERIFY(game.tap(QStringLiteral("Meny")));
        // Home appears twice because the menu button puts a new home screen in the place of the
        // result, while the one from the start stays below it.
        QCOMPARE(game.navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::quibbet_esHomeView}));
        QCOMPARE(storeContents(game.store()), before);
    }

    void typistAndGuesserSwapFromRoundToRound()
    {
        TestGame game;
        // The probe takes the place of the round screen under its name, so the test can read the
        // word handed over and decide the outcome itself. It is registered before the game starts
        // and thus before anything can navigate there.
        QVERIFY(registerProbe(game.navigator(), ScreenName::MultiplayerView, looks));
        QVERIFY(game.start({360, 640}));
        QVERIFY(game.tap(QStringLiteral("To spillere")));
        QVERIFY(game.findAccessible(QStringLiteral("Spiller 1")));
        game.type(QStringLiteral("Elg"));
        QVERIFY(game.tap(QStringLiteral("Spill ordet")));
        QCOMPARE(game.store().read(StoreKey::twoPlayerTypist), StoreValue(1));

        // The round as the round screen plays it: player 2 guesses and solves.
        auto *round = dynamic_cast<ProbeScreen *>(game.navigator().currentScreen());
        QVERIFY(round);
        QCOMPARE(round->dataValue().toString(), QStringLiteral("Elg"));
        // The probe plays no round, so the test writes the score that a round solved by player 2
        // would leave.
        game.store().write(StoreKey::twoPlayerRounds, 1);
        game.store().write(StoreKey::twoPlayerWins2, 1);
        round->replace(ScreenName::ErgebnisMultiplayerView);
        QVERIFY(game.settle());
        QVERIFY(game.findAccessible(QStringLiteral("Poeng Spiller 2: \n1")));

        QVERIFY(game.tap(QStringLiteral("Ny runde")));
        QVERIFY(game.findAccessible(QStringLiteral("Spiller 2")));
        game.type(QStringLiteral("Rev"));
        QVERIFY(game.tap(QStringLiteral("Spill ordet")));
        QCOMPARE(game.navigator().currentScreen()->dataValue().toString(), QStringLiteral("Rev"));
        // The second entry turned the typist from 1 to 2. Playing the word also leaves the round
        // alone on the stack, with neither home nor the entry screen beneath it.
        QCOMPARE(game.store().read(StoreKey::twoPlayerTypist), StoreValue(2));
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::MultiplayerView}));
    }
};

// Creates the application object that the screens need before running the slots. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ErgebnisMultiplayerViewTest)
#include "tst_ergebnismultiplayerview.moc"

#include "GameKeyNames.h"
#include "PlayerSteps.h"
#include "TestGame.h"
#include "ToldTexts.h"
#include "views/ScreenNames.h"
#include "views/twoplayer/MultiplayerView.h"
#include "views/twoplayer/zweispielerView.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
const QStringList lifetimeCounters = {StoreKey::roundsPlayed, StoreKey::roundsWon, StoreKey::roundsLost};
} // namespace

// A two-player match played in the real window, offscreen, as two people at one
// phone would play it: each types a word for the other, who taps its letters.
class TwoPlayerUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    QList<StoreValue> counters() const
    {
        QList<StoreValue> values;
        for (const QString &key : lifetimeCounters)
            values.append(game->store().read(key));
        return values;
    }

    // The typist's turn on the word entry: types the word and plays it; what went wrong, if anything.
    QString typeWord(const QString &typist, const QString &word)
    {
        if (!game->findAccessible(typist))
            return QStringLiteral("the word entry does not show \"%1\" as the typist").arg(typist);
        return PlayerSteps::typeWord(*game, word);
    }

    // The guesser taps the keys of the letters in turn, each where it is on the screen.
    QString tapLetters(const QString &letters) { return PlayerSteps::tapLetters(*game, letters); }

    bool showsRound(const QString &guesser, int round) const
    {
        return game->navigator().stackNames().constLast() == ScreenName::MultiplayerView
               && game->findAccessible(guesser) && game->findAccessible(QStringLiteral("Rund: %1").arg(round));
    }

    bool showsScore(int player1, int player2, int rounds) const
    {
        return game->findAccessible(QStringLiteral("Poeng Spiller 1: \n%1").arg(player1))
               && game->findAccessible(QStringLiteral("Poeng Spiller 2: \n%1").arg(player2))
               && game->findAccessible(QStringLiteral("Totalt runder: \n%1").arg(rounds));
    }

private slots:
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
    }
    void cleanup() { game.reset(); }

    void aMatchOfThreeRoundsKeepsTheScoreAndANewStartClearsIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(360, 640);
        QTest::newRow("tablet") << QSize(1200, 1600);
    }
    void aMatchOfThreeRoundsKeepsTheScoreAndANewStartClearsIt()
    {
        QFETCH(QSize, size);
        QVERIFY(game->start(size));
        // A single-player history that the match must leave as it is.
        game->store().write(StoreKey::roundsPlayed, 12);
        game->store().write(StoreKey::roundsWon, 8);
        game->store().write(StoreKey::roundsLost, 4);
        const QList<StoreValue> history = counters();

        // Round 1: player 1 types, player 2 solves.
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QCOMPARE(typeWord(QStringLiteral("Spiller 1"), QStringLiteral("Hund")), QString());
        QVERIFY(showsRound(QStringLiteral("Spiller 2"), 1));
        QCOMPARE(tapLetters(QStringLiteral("UDH")), QString());
        QVERIFY(game->findAccessible(QStringLiteral("H U strek D")));
        QCOMPARE(tapLetters(QStringLiteral("N")), QString());
        QVERIFY(showsScore(0, 1, 1));
        QCOMPARE(counters(), history);

        // Round 2: player 2 types, player 1 loses at the tenth wrong letter.
        QVERIFY(game->tap(QStringLiteral("Ny runde")));
        QCOMPARE(typeWord(QStringLiteral("Spiller 2"), QStringLiteral("Katt")), QString());
        QVERIFY(showsRound(QStringLiteral("Spiller 1"), 2));
        QCOMPARE(tapLetters(QStringLiteral("TBCDEFGHIJ")), QString());
        QCOMPARE(tapLetters(QStringLiteral("L")), QString());
        QVERIFY(game->findAccessible(QStringLiteral("K A T T"))); // the whole word is shown
        QVERIFY(game->findAccessible(QStringLiteral("10 av 10 feil")));
        QVERIFY(!game->findAccessible(QStringLiteral("K"))); // and no key is left to tap
        game->scheduler.advance(MultiplayerView::revealPause - 1ms);
        QVERIFY(game->settle());
        QVERIFY(showsRound(QStringLiteral("Spiller 1"), 2));
        game->scheduler.advance(1ms);
        QVERIFY(game->settle());
        QVERIFY(showsScore(0, 1, 2));
        QCOMPARE(counters(), history);

        // Round 3: player 1 types a word with Å and Æ, player 2 solves it.
        QVERIFY(game->tap(QStringLiteral("Ny runde")));
        QCOMPARE(typeWord(QStringLiteral("Spiller 1"), QStringLiteral("Blåbær")), QString());
        QVERIFY(showsRound(QStringLiteral("Spiller 2"), 3));
        QCOMPARE(tapLetters(QStringLiteral("ÆÅBOLR")), QString());
        QVERIFY(showsScore(0, 2, 3));
        QCOMPARE(counters(), history);

        // Home, and a new match starts from nothing.
        QVERIFY(game->tap(QStringLiteral("Meny")));
        QCOMPARE(game->navigator().stackNames(), QStringList{ScreenName::quibbet_esHomeView});
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QCOMPARE(typeWord(QStringLiteral("Spiller 1"), QStringLiteral("Elg")), QString());
        QVERIFY(showsRound(QStringLiteral("Spiller 2"), 1));
        QCOMPARE(tapLetters(QStringLiteral("ELG")), QString());
        QVERIFY(showsScore(0, 1, 1));
        QCOMPARE(counters(), history);
    }

    // What a screen reader meets on the word entry, typed at with the keyboard: whose turn it
    // is and the count with the input, the eye as a check box with its state, and a word too
    // short to play answered with the reason each time Enter is pressed.
    void theWordEntryTellsItsTurnItsEyeAndWhyAWordIsRefused()
    {
        QVERIFY(game->start());
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QVERIFY(game->settle());
        auto *entry = qobject_cast<zweispielerView *>(game->navigator().currentScreen());
        QVERIFY(entry);
        const auto accessible = [&](const QString &name) {
            QQuickItem *item = game->findAccessible(name);
            return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        };
        QCOMPARE(accessible(QStringLiteral("Ord"))->text(QAccessible::Description),
                 QStringLiteral("Spiller 1. 0 av 10 tegn"));
        ToldTexts announced(game->window());
        QSignalSpy changed(entry, &zweispielerView::refusalChanged);
        QSignalSpy again(entry, &zweispielerView::refusedAgain);
        QTest::keyClick(game->window(), Qt::Key_Return);
        QCOMPARE(entry->refusal(), QStringLiteral("Skriv et ord først."));
        game->type(QStringLiteral("k"));
        QCOMPARE(accessible(QStringLiteral("Ord"))->text(QAccessible::Description),
                 QStringLiteral("Spiller 1. 1 av 10 tegn"));
        for (int press = 1; press <= 2; ++press)
            QTest::keyClick(game->window(), Qt::Key_Return);
        QCOMPARE(entry->refusal(), QStringLiteral("Ordet må ha minst 2 bokstaver."));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(again.count(), 1);
        // The announcer says the reason, wherever the focus is, at every press.
        const QString tooShort = QStringLiteral("Ordet må ha minst 2 bokstaver.");
        QCOMPARE(announced.take(), QStringList({QStringLiteral("Skriv et ord først."), tooShort, tooShort}));
        QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::zweispielerView);

        QAccessibleInterface *eye = accessible(QStringLiteral("Vis ordet"));
        QVERIFY(eye);
        QCOMPARE(eye->role(), QAccessible::CheckBox);
        QVERIFY(!eye->state().checked);
        QVERIFY(game->tap(QStringLiteral("Vis ordet")));
        QVERIFY(accessible(QStringLiteral("Vis ordet"))->state().checked);
        QVERIFY(entry->wordShown());
    }

    void theBackButtonLeavesARoundForHomeWithoutAScore()
    {
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QCOMPARE(typeWord(QStringLiteral("Spiller 1"), QStringLiteral("Ulv")), QString());
        QCOMPARE(tapLetters(QStringLiteral("UL")), QString());
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(game->navigator().stackNames(), QStringList{ScreenName::quibbet_esHomeView});
        QVERIFY(game->findAccessible(QStringLiteral("To spillere")));
        QCOMPARE(game->store().read(StoreKey::twoPlayerWins2), StoreValue(0));
        QCOMPARE(game->store().read(StoreKey::twoPlayerRounds), StoreValue(1));
    }
};

QTEST_MAIN(TwoPlayerUiTest)
#include "tst_twoplayer_ui.moc"

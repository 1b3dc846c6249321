#include "PlayerSteps.h"
#include "TestGame.h"
#include "framework/ScreenNames.h"
#include "views/board/GameScreenBase.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PlayerSteps;

// The statistics in whole games, played in the real window like a person plays
// them: the chart after single-player and two-player rounds.
class StatsUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    bool start()
    {
        game = startWithAnimals();
        return game != nullptr;
    }

    // After a lost word: the reveal, then the screen that follows it.
    void waitOutTheReveal()
    {
        game->scheduler.advance(GameScreenBase::revealPause);
        QVERIFY(game->settle());
    }

    // The statistics screen from home, and what it shows.
    bool showsCounts(qint64 played, qint64 won, qint64 lost)
    {
        if (!game->tap(QStringLiteral("Statistikk")))
            return false;
        const bool shown = game->findAccessible(QStringLiteral("Totalt runder: %1").arg(played))
                           && game->findAccessible(QStringLiteral("Spill vunnet: %1").arg(won))
                           && game->findAccessible(QStringLiteral("Rapte runder: %1").arg(lost));
        return game->tap(QStringLiteral("Tilbake")) && shown;
    }

private slots:
    void init() { TestGame::useTemporaryDataFolder(dir); }
    void cleanup() { game.reset(); }

    void theChartCountsSinglePlayerRoundsAndNotTwoPlayerOnes()
    {
        QVERIFY(start());
        QVERIFY(showsCounts(0, 0, 0));

        // A built-in category: two words solved, the third lost.
        for (int i = 0; i < 3; ++i)
            dealNext(*game, i, animals.size());
        QVERIFY(openCategory(*game, QStringLiteral("Dyr"), 1));
        QVERIFY(tapLetters(*game, QStringLiteral("HUND")));
        QVERIFY(tapLetters(*game, QStringLiteral("KAT")));
        QVERIFY(game->findAccessible(QStringLiteral("_ _ _")));
        QVERIFY(tapLetters(*game, tenWrongLetters));
        waitOutTheReveal();
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::lost}));
        QVERIFY(game->tap(QStringLiteral("Meny")));
        QVERIFY(showsCounts(3, 2, 1));
        QVERIFY(playedIsWonPlusLost(game->store()));

        // A two-player match: one word solved, one lost.
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QVERIFY(typeWord(*game, QStringLiteral("Hund")));
        QVERIFY(tapLetters(*game, QStringLiteral("HUND")));
        QVERIFY(game->tap(QStringLiteral("Ny runde")));
        QVERIFY(typeWord(*game, QStringLiteral("Katt")));
        QVERIFY(tapLetters(*game, tenWrongLetters));
        waitOutTheReveal();
        QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::twoPlayerResult);
        QVERIFY(game->tap(QStringLiteral("Meny")));
        QVERIFY(showsCounts(3, 2, 1));
    }

    // A game that ends in the middle of a word has counted that word as played only;
    // the chart shows that, and does not make the played rounds the sum of the others.
    void aWordLeftUnfinishedWhenTheGameEndsCountsAsPlayedOnly()
    {
        QVERIFY(start());
        dealNext(*game, 0, animals.size());
        dealNext(*game, 1, animals.size());
        QVERIFY(openCategory(*game, QStringLiteral("Dyr"), 1));
        QVERIFY(tapLetters(*game, QStringLiteral("HUND")));
        QVERIFY(tapLetters(*game, QStringLiteral("KA")));
        game->app().theDeactivateHandler();
        game.reset();

        QVERIFY(start());
        QVERIFY(showsCounts(2, 1, 0));
    }
};

QTEST_MAIN(StatsUiTest)
#include "tst_stats_ui.moc"

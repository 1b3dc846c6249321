#include "PlayerSteps.h"
#include "TestGame.h"
#include "views/ScreenNames.h"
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
    // Opens the statistics, reads the three columns and goes back; what differed, if anything.
    QString showsCounts(qint64 played, qint64 won, qint64 lost)
    {
        if (const QString fault = tapStep(*game, QStringLiteral("Statistikk")); !fault.isEmpty())
            return fault;
        QStringList missing;
        for (const QString &column :
             {QStringLiteral("Totalt runder: %1").arg(played), QStringLiteral("Spill vunnet: %1").arg(won),
              QStringLiteral("Rapte runder: %1").arg(lost)})
            if (!game->findAccessible(column))
                missing.append(column);
        const QString back = tapStep(*game, QStringLiteral("Tilbake"));
        if (!missing.isEmpty())
            return QStringLiteral("no column reads ") + missing.join(QStringLiteral(", "));
        return back;
    }

private slots:
    void init() { TestGame::useTemporaryDataFolder(dir); }
    void cleanup() { game.reset(); }

    void theChartCountsSinglePlayerRoundsAndNotTwoPlayerOnes()
    {
        QVERIFY(start());
        QCOMPARE(showsCounts(0, 0, 0), QString());

        // A built-in category: two words solved, the third lost.
        for (int i = 0; i < 3; ++i)
            dealNext(*game, i, animals.size());
        QCOMPARE(openCategory(*game, QStringLiteral("Dyr"), 1), QString());
        QCOMPARE(tapLetters(*game, QStringLiteral("HUND")), QString());
        QCOMPARE(tapLetters(*game, QStringLiteral("KAT")), QString());
        QVERIFY(game->findAccessible(QStringLiteral("strek strek strek")));
        QCOMPARE(tapLetters(*game, tenWrongLetters), QString());
        waitOutTheReveal();
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::VerlorenView}));
        QVERIFY(game->tap(QStringLiteral("Meny")));
        QCOMPARE(showsCounts(3, 2, 1), QString());
        QVERIFY(playedIsWonPlusLost(game->store()));

        // A two-player match: one word solved, one lost.
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QCOMPARE(typeWord(*game, QStringLiteral("Hund")), QString());
        QCOMPARE(tapLetters(*game, QStringLiteral("HUND")), QString());
        QVERIFY(game->tap(QStringLiteral("Ny runde")));
        QCOMPARE(typeWord(*game, QStringLiteral("Katt")), QString());
        QCOMPARE(tapLetters(*game, tenWrongLetters), QString());
        waitOutTheReveal();
        QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::ErgebnisMultiplayerView);
        QVERIFY(game->tap(QStringLiteral("Meny")));
        QCOMPARE(showsCounts(3, 2, 1), QString());
    }

    // A game that ends in the middle of a word has counted that word as played only;
    // the chart shows that, and does not make the played rounds the sum of the others.
    void aWordLeftUnfinishedWhenTheGameEndsCountsAsPlayedOnly()
    {
        QVERIFY(start());
        dealNext(*game, 0, animals.size());
        dealNext(*game, 1, animals.size());
        QCOMPARE(openCategory(*game, QStringLiteral("Dyr"), 1), QString());
        QCOMPARE(tapLetters(*game, QStringLiteral("HUND")), QString());
        QCOMPARE(tapLetters(*game, QStringLiteral("KA")), QString());
        game->app().theDeactivateHandler();
        game.reset();

        QVERIFY(start());
        QCOMPARE(showsCounts(2, 1, 0), QString());
    }
};

QTEST_MAIN(StatsUiTest)
#include "tst_stats_ui.moc"

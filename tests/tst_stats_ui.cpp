#include "TestGame.h"
#include "app/ScreenNames.h"
#include "store/StoreKeys.h"
#include "views/GameScreenBase.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// The animals these games deal, in list order: a draw of i / count deals word i.
const QStringList animals{"hund", "katt", "elg", "ulv"};
// Letters in none of the words these games deal: ten of them lose any of them.
const QString tenWrongLetters = QStringLiteral("CFIJMPQRWX");
// An own category made in the editor before this start of the game.
const QString ownName = QStringLiteral("Biler");
const QStringList cars{"Volvo", "Saab"};
} // namespace

// The statistics and the sound switch in whole games, played in the real window
// like a person plays them: the chart after single-player and two-player rounds,
// and the game's sounds after the switch was turned.
class StatsUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    bool start()
    {
        game = std::make_unique<TestGame>();
        if (!game->start({360, 640}))
            return false;
        // The home screen has seeded the store; these lists are the tests' own.
        game->store().write(StoreKey::wordList(QStringLiteral("Tiere")), makeTextList(animals));
        game->store().write(StoreKey::ownCategoryNames, makeTextList({ownName}));
        game->store().write(ownName, makeTextList(cars));
        return true;
    }

    void dealNext(int index, qsizetype count) { game->random.upcoming.push_back(double(index) / double(count)); }

    bool tapLetters(const QString &letters)
    {
        for (const QChar letter : letters)
            if (!game->tap(QString(letter)))
                return false;
        return true;
    }

    // From the home screen through the chooser into a category, by its title.
    bool openCategory(const QString &title, int row)
    {
        if (!game->tap(QStringLiteral("Spill")))
            return false;
        QQuickItem *list = game->findNamed(QStringLiteral("myList"));
        if (!list)
            return false;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
        game->settle();
        return game->tap(title);
    }

    // The typist's word on the word entry, played.
    bool typeWord(const QString &word)
    {
        if (!game->findAccessible(QStringLiteral("Ordet skrive")))
            return false;
        game->type(word);
        return game->tap(QStringLiteral("Spill ordet"));
    }

    // After a lost word: the reveal, then the screen that follows it.
    void waitOutTheReveal()
    {
        game->scheduler.advance(GameScreenBase::revealPause);
        game->settle();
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
            dealNext(i, animals.size());
        QVERIFY(openCategory(QStringLiteral("Dyr"), 1));
        QVERIFY(tapLetters(QStringLiteral("HUND")));
        QVERIFY(tapLetters(QStringLiteral("KAT")));
        QVERIFY(game->findAccessible(QStringLiteral("_ _ _")));
        QVERIFY(tapLetters(tenWrongLetters));
        waitOutTheReveal();
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::lost}));
        QVERIFY(game->tap(QStringLiteral("Meny")));
        QVERIFY(showsCounts(3, 2, 1));

        // A two-player match: one word solved, one lost.
        QVERIFY(game->tap(QStringLiteral("To spillere")));
        QVERIFY(typeWord(QStringLiteral("Hund")));
        QVERIFY(tapLetters(QStringLiteral("HUND")));
        QVERIFY(game->tap(QStringLiteral("Ny runde")));
        QVERIFY(typeWord(QStringLiteral("Katt")));
        QVERIFY(tapLetters(tenWrongLetters));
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
        dealNext(0, animals.size());
        dealNext(1, animals.size());
        QVERIFY(openCategory(QStringLiteral("Dyr"), 1));
        QVERIFY(tapLetters(QStringLiteral("HUND")));
        QVERIFY(tapLetters(QStringLiteral("KA")));
        game->app().theDeactivateHandler();
        game.reset();

        QVERIFY(start());
        QVERIFY(showsCounts(2, 1, 0));
    }

    void afterTheSwitchIsTurnedOffNoWordPlaysASound_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QList<GameSound>>("sounds");
        const QList<GameSound> both{GameSound::Win, GameSound::Lose};
        for (const char *where : {"built-in category", "own category", "two players"}) {
            QTest::addRow("%s, switched off", where) << where << 1 << QList<GameSound>{};
            QTest::addRow("%s, switched off and on again", where) << where << 2 << both;
        }
    }
    void afterTheSwitchIsTurnedOffNoWordPlaysASound()
    {
        QFETCH(QString, where);
        QFETCH(int, taps);
        QFETCH(QList<GameSound>, sounds);
        QVERIFY(start());
        QVERIFY(game->tap(QStringLiteral("Innstillinger")));
        for (int i = 0; i < taps; ++i)
            QVERIFY(game->tap(QStringLiteral("Lyd")));
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::home}));

        // One word solved, the next one lost.
        if (where == QLatin1String("two players")) {
            QVERIFY(game->tap(QStringLiteral("To spillere")));
            QVERIFY(typeWord(QStringLiteral("Hund")));
            QVERIFY(tapLetters(QStringLiteral("HUND")));
            QVERIFY(game->tap(QStringLiteral("Ny runde")));
            QVERIFY(typeWord(QStringLiteral("Katt")));
        } else if (where == QLatin1String("own category")) {
            dealNext(0, cars.size());
            dealNext(1, cars.size());
            QVERIFY(openCategory(ownName, 10));
            QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::ownCategoryView);
            QVERIFY(tapLetters(QStringLiteral("VOL")));
        } else {
            dealNext(0, animals.size());
            dealNext(1, animals.size());
            QVERIFY(openCategory(QStringLiteral("Dyr"), 1));
            QCOMPARE(game->navigator().stackNames().constLast(), ScreenName::gameView);
            QVERIFY(tapLetters(QStringLiteral("HUND")));
        }
        QCOMPARE(game->sounds.played, sounds.mid(0, 1));
        QVERIFY(tapLetters(tenWrongLetters.left(9)));
        QCOMPARE(game->sounds.played, sounds.mid(0, 1));
        QVERIFY(tapLetters(tenWrongLetters.right(1)));
        QVERIFY(game->findAccessible(QStringLiteral("10 av 10 feil")));
        QCOMPARE(game->sounds.played, sounds);
    }
};

QTEST_MAIN(StatsUiTest)
#include "tst_stats_ui.moc"

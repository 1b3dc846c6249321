#include "GameKeyNames.h"
#include "PlayerSteps.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/play/ListGameScreen.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

// The single-player game in the real window, offscreen, played like a person plays
// it: from the home screen to a category, one word solved, one lost, the lost
// screen and on to a new round, with the store file checked wherever a save is due.
class SinglePlayerUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    QQuickItem *named(const QString &objectName) const { return game->findNamed(objectName); }

    // The store as the game left it on disk, read afresh.
    StoreValue onDisk(const QString &key) const { return storeOnDisk(game->store()).read(key); }
    qint64 counterOnDisk(const QString &key) const { return onDisk(key).toWholeNumber().value_or(-1); }
    QStringList listOnDisk(const QString &key) const
    {
        const TextList list = onDisk(key).list();
        return list ? *list : QStringList{QStringLiteral("(not a list)")};
    }
    void checkCountersOnDisk(qint64 played, qint64 won, qint64 lost) const
    {
        QCOMPARE(counterOnDisk(StoreKey::roundsPlayed), played);
        QCOMPARE(counterOnDisk(StoreKey::roundsWon), won);
        QCOMPARE(counterOnDisk(StoreKey::roundsLost), lost);
    }

    ListGameScreen *screen() const { return qobject_cast<ListGameScreen *>(game->navigator().currentScreen()); }
    // The word on the board, as its slots hold it: what the player is to find.
    QString wordOnTheBoard() const
    {
        const GameBoard &board = screen()->gameBoard();
        return board.slotTexts().mid(0, board.dashCount()).join(QString()).toLower();
    }
    // Taps each letter of the word once, on its key, as a person who found it would.
    void tapLettersOf(const QString &word)
    {
        QStringList tapped;
        for (const QChar c : word) {
            const QString key = QString(c).toUpper();
            if (tapped.contains(key))
                continue;
            tapped.append(key);
            QVERIFY2(game->tap(key), qPrintable(key));
        }
    }
    // Taps ten keys whose letters the word does not hold.
    void tapTenWrongLetters(const QString &word)
    {
        int wrong = 0;
        for (const QString &key : GameBoard::letters()) {
            if (wrong == 10)
                return;
            if (word.contains(key.toLower()))
                continue;
            QVERIFY2(game->tap(key), qPrintable(key));
            ++wrong;
        }
    }
    // Brings the chooser's row into view, as a person scrolls to it.
    void showRow(int row)
    {
        QQuickItem *list = named(QStringLiteral("myList"));
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
        QVERIFY(game->settle());
    }
    void openCategory(const QString &title, int row)
    {
        QVERIFY(game->tap(QStringLiteral("Spill")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        showRow(row);
        QVERIFY(game->tap(title));
        QVERIFY(screen());
    }

private slots:
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
        // Made in the editor before this start of the game.
        game->store().write(StoreKey::ownCategoryNames, makeTextList({u"Fly"_s, u"Biler"_s}));
        game->store().write(QStringLiteral("Fly"), makeTextList({u"Boeing"_s}));
        game->store().write(QStringLiteral("Biler"),
                            makeTextList({u"Volvo"_s, u"Saab"_s, u"Tesla"_s, u"Fiat"_s, u"Lastebilene"_s}));
        game->store().save();
        QVERIFY(game->start());
    }
    void cleanup() { game.reset(); }

    void aPlayerSolvesAWordLosesTheNextAndStartsANewRound_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("wordListKey");
        QTest::addColumn<QStringList>("storedWords");
        QTest::addColumn<QStringList>("playable"); // the stored words a round can deal
        QTest::addColumn<QStringList>("dealt");
        QTest::newRow("built-in Dyr") << u"Dyr"_s << 1 << ScreenName::gameView << u"Tiere"_s << u"Dyr"_s
                                      << u"WoerterTiere"_s << QStringList() << QStringList()
                                      << QStringList({u"hund"_s, u"katt"_s, u"hest"_s});
        // Its long word stays in the stored list, and is never dealt.
        QTest::newRow("own Biler") << u"Biler"_s << 11 << ScreenName::ownCategoryView << u"Biler"_s << u"Biler"_s
                                   << u"Biler"_s
                                   << QStringList({u"Volvo"_s, u"Saab"_s, u"Tesla"_s, u"Fiat"_s, u"Lastebilene"_s})
                                   << QStringList({u"Volvo"_s, u"Saab"_s, u"Tesla"_s, u"Fiat"_s})
                                   << QStringList({u"volvo"_s, u"saab"_s, u"tesla"_s});
    }
    void aPlayerSolvesAWordLosesTheNextAndStartsANewRound()
    {
        QFETCH(QString, title);
        QFETCH(int, row);
        QFETCH(QString, screenName);
        QFETCH(QString, category);
        QFETCH(QString, heading);
        QFETCH(QString, wordListKey);
        QFETCH(QStringList, storedWords);
        QFETCH(QStringList, playable);
        QFETCH(QStringList, dealt);
        // The draws that deal the playable words' first, second and third.
        const qsizetype count = playable.isEmpty() ? game->store().read(wordListKey).list()->size() : playable.size();
        for (int position = 0; position < 3; ++position)
            game->random.upcoming.push_back(double(position) / double(count));
        const QString recordKey = StoreKey::record(category);
        const QString usedKey = StoreKey::usedWords(category);

        openCategory(title, row);
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, screenName}));
        QVERIFY(game->findAccessible(heading));
        QVERIFY(game->findAccessible(QStringLiteral("Rund: 0")));
        QVERIFY(game->findAccessible(QStringLiteral("Record: 0")));
        checkCountersOnDisk(1, -1, -1);
        if (!storedWords.isEmpty())
            QCOMPARE(listOnDisk(wordListKey), storedWords);
        const QString first = wordOnTheBoard();
        QCOMPARE(first, dealt.at(0));
        QCOMPARE(listOnDisk(usedKey), QStringList({u"nix"_s, first}));
        QVERIFY(game->findAccessible(QStringList(first.size(), QStringLiteral("strek")).join(u' ')));

        // The first word, found after a little thought.
        game->scheduler.advance(1200ms);
        tapLettersOf(first);
        checkCountersOnDisk(2, 1, -1);
        QCOMPARE(counterOnDisk(recordKey), 1); // stored the moment it is passed
        QVERIFY(game->findAccessible(QStringLiteral("Rund: 1")));
        QVERIFY(game->findAccessible(QStringLiteral("Record: 0"))); // the visit's old record stays on the board
        const QString second = wordOnTheBoard();
        QCOMPARE(second, dealt.at(1));
        QCOMPARE(listOnDisk(usedKey), QStringList({u"nix"_s, first, second}));
        QVERIFY(game->findAccessible(QStringLiteral("0 av 10 feil")));

        // The second word is not found.
        game->scheduler.advance(1500ms);
        tapTenWrongLetters(second);
        checkCountersOnDisk(2, 1, 1);
        QVERIFY(game->findAccessible(QStringLiteral("10 av 10 feil")));
        // The reveal: the whole word on its slots, every key gone.
        QVERIFY(game->findAccessible(second.toUpper().split(QString(), Qt::SkipEmptyParts).join(u' ')));
        for (int n = 1; n <= second.size(); ++n) {
            QQuickItem *slot = named(QStringLiteral("wort%1").arg(n));
            QVERIFY(slot);
            QVERIFY(slot->isVisible());
            QCOMPARE(slot->property("text").toString(), second.at(n - 1));
        }
        for (const QString &key : GameBoard::letters())
            QVERIFY2(!game->findAccessible(key), qPrintable(key));

        game->scheduler.advance(2499ms);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, screenName}));
        game->scheduler.advance(1ms);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::VerlorenView}));
        // 1.2 s and 1.5 s of play, then the 2.5 s reveal.
        QVERIFY(game->findAccessible(QStringLiteral("Tiden som kreves: \n5 sekunder")));
        QVERIFY(game->findAccessible(QStringLiteral("Spill vunnet: \n1")));
        QVERIFY(game->findAccessible(QStringLiteral("Record: \n1")));
        checkCountersOnDisk(2, 1, 1);
        QCOMPARE(counterOnDisk(recordKey), 1);
        QCOMPARE(listOnDisk(usedKey), QStringList({u"nix"_s, first, second}));
        QVERIFY(PlayerSteps::playedIsWonPlusLost(game->store()));

        QVERIFY(game->tap(QStringLiteral("Ny runde")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        QVERIFY(game->findAccessible(QStringLiteral("Land")));

        // The next visit starts at 0 with the record just set, and deals neither word again.
        showRow(row);
        QVERIFY(game->tap(title));
        QVERIFY(game->findAccessible(QStringLiteral("Rund: 0")));
        QVERIFY(game->findAccessible(QStringLiteral("Record: 1")));
        QCOMPARE(wordOnTheBoard(), dealt.at(2));
        checkCountersOnDisk(3, 1, 1);
    }

    void leavingTheGameCountsALostRoundAndShowsTheChooser_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    void leavingTheGameCountsALostRoundAndShowsTheChooser()
    {
        QFETCH(bool, byBackKey);
        game->random.upcoming.push_back(0.0); // the one word dealt before the player leaves
        openCategory(QStringLiteral("Dyr"), 1);
        checkCountersOnDisk(1, -1, -1);
        if (byBackKey) {
            QTest::keyClick(game->window(), Qt::Key_Escape);
            QVERIFY(game->settle());
        } else {
            QVERIFY(game->tap(QStringLiteral("Tilbake")));
        }
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        QVERIFY(game->findAccessible(QStringLiteral("Land")));
        checkCountersOnDisk(1, -1, 1);
        QVERIFY(PlayerSteps::playedIsWonPlusLost(game->store()));
    }

    void anOwnCategoryWithNothingToPlayIsRefusedAtTheChooser()
    {
        // Its only word is longer than the board; the chooser says so and counts nothing.
        game->store().write(QStringLiteral("Fly"), makeTextList({u"Passasjerfly"_s}));
        QVERIFY(game->tap(QStringLiteral("Spill")));
        showRow(10);
        QVERIFY(game->tap(QStringLiteral("Fly")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        QVERIFY(game->tap(QStringLiteral("OK")));
        checkCountersOnDisk(-1, -1, -1);
    }
};

QTEST_MAIN(SinglePlayerUiTest)
#include "tst_singleplayer_ui.moc"

#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/play/chooseGame.h"
#include "views/play/gameView.h"
#include "views/play/ownCategoryView.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

const QString tiere = QStringLiteral("Tiere");

// What a value looks like, so that two values compare with a readable message.
QString describe(const StoreValue &value)
{
    // Brackets, bare digits and quotes keep the kinds apart: the number 7 becomes 7, the text 7
    // becomes "7" in quotes, and a list becomes [nix, hund]. A comparison of two descriptions
    // therefore also fails when a value keeps its content but changes its type.
    if (value.isList())
        return QStringLiteral("[") + value.list()->join(QStringLiteral(", ")) + u']';
    if (value.isNumber())
        return QString::number(*value.toWholeNumber());
    if (value.isText())
        return u'"' + value.text() + u'"';
    return QStringLiteral("(absent)");
}

// The draw that makes the pick read position `index` of a list of `count` words.
double drawFor(int index, int count)
{
    // For position 2 of 3 words this gives 0.667, and for position 0 it gives 0. The result stays
    // below 1 as long as index is less than count.
    return double(index) / count;
}

} // namespace

// The single-player game screens on a real store file: what a visit counts, when it
// saves, what the board's labels say and what the lost screen is handed.
class GameViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHarness> h;

    // The store as the game left it on disk, read afresh.
    StoreValue onDisk(const QString &key) const { return storeOnDisk(h->store).read(key); }
    // A string built from the file shares nothing with the live store, so it can be kept as a
    // snapshot and compared after the game has played.
    QString describedOnDisk(const QString &key) const { return describe(onDisk(key)); }
    // Gives -1 when the file holds no whole number under the key, so a counter that was never
    // written is told apart from one stored as 0.
    qint64 counterOnDisk(const QString &key) const { return onDisk(key).toWholeNumber().value_or(-1); }
    QStringList listOnDisk(const QString &key) const
    {
        const TextList list = onDisk(key).list();
        // The marker text stands in for a missing list, so a comparison fails with a readable
        // message instead of following a null pointer.
        return list ? *list : QStringList{QStringLiteral("(not a list)")};
    }

    struct Counters
    {
        qint64 played, won, lost;
    };
    // Reads the three counters from the file, not from memory. Each one is -1 if it was never
    // written.
    Counters countersOnDisk() const
    {
        return {counterOnDisk(StoreKey::roundsPlayed), counterOnDisk(StoreKey::roundsWon),
                counterOnDisk(StoreKey::roundsLost)};
    }
    // Sets the starting point for the counter checks. The save makes the file and the memory agree
    // before the game opens, so later differences come from play.
    void writeCounters(qint64 played, qint64 won, qint64 lost)
    {
        h->store.write(StoreKey::roundsPlayed, played);
        h->store.write(StoreKey::roundsWon, won);
        h->store.write(StoreKey::roundsLost, lost);
        h->store.save();
    }

    // Leaves this name as the only own category, replacing any names stored before. The name goes
    // in the list of names and the words under a key of their own, and both must be stored before
    // the screen is opened with that name as its data.
    void addOwnCategory(const QString &name, const QStringList &words)
    {
        h->store.write(StoreKey::ownCategoryNames, makeTextList({name}));
        h->store.write(StoreKey::ownWordList(name), makeTextList(words));
        h->store.save();
    }

    // For a test to which the word dealt makes no difference: every draw, however many the
    // deals take, reads the middle of the list.
    void anyDrawServes() { h->random.fallback = 0.5; }
    ListGameScreen *openGame(const QString &screen, const QString &data)
    {
        return qobject_cast<ListGameScreen *>(h->open(screen, data));
    }

    // The word on the board, as dealt (lower case).
    static QString dealtWord(const ListGameScreen &game)
    {
        const GameBoard &board = game.gameBoard();
        // The board has more slots than most words need, so the texts are cut at the dash count.
        // The slots hold their letters even while hidden, and a found letter turns into a capital,
        // hence the lowering: "E" and "e" both come back as "e".
        return board.slotTexts().mid(0, board.dashCount()).join(QString()).toLower();
    }
    // Presses each letter of the word on the board once, as a player who knows it would.
    static void solve(ListGameScreen &game)
    {
        // The word is copied before the first key, because the last correct key can deal the next
        // word at once and the board would then show other letters.
        const QString word = dealtWord(game);
        QStringList pressed;
        for (const QChar c : word) {
            const QString key = QString(c).toUpper();
            // A letter that occurs again is skipped: "eksempel" takes the six keys E, K, S, M, P
            // and L. One more press after the last of these could land on the next word.
            if (!pressed.contains(key))
                game.pressKey(key);
            pressed.append(key);
        }
    }
    // Presses ten keys that the word on the board does not hold.
    static void lose(ListGameScreen &game)
    {
        // Copied first, so the choice of wrong keys does not depend on what the board shows once
        // the word is lost.
        const QString word = dealtWord(game);
        int wrong = 0;
        for (const QString &key : GameBoard::letters()) {
            // Stops at exactly the number of mistakes that loses the word, so no extra key is
            // pressed while the solution is being revealed.
            if (wrong == GameScreenBase::mistakesToLose)
                break;
            if (!word.contains(key.toLower())) {
                game.pressKey(key);
                ++wrong;
            }
        }
    }

private slots:
    void init()
    {
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<chooseGame>(ScreenName::chooseGame);
        h->registerScreen<gameView>(ScreenName::gameView);
        h->registerScreen<ownCategoryView>(ScreenName::ownCategoryView);
        h->registerProbes({ScreenName::quibbet_esHomeView, ScreenName::VerlorenView});
        GameKeys::seed(h->store); // as the home screen leaves the store
        h->store.save();
    }
    void cleanup() { h.reset(); }

    // What a screen reader is told of a round, each once: the labels and the length with the
    // key that has the focus as the screen comes; each press after it (by the announcer, where
    // the look moves no focus); a key pressed again; the solved word, the fresh one after the
    // pause, the lost word whole.
    void eachPressIsToldOnce()
    {
        h->store.write(StoreKey::wordList(tiere), makeTextList({u"Katt"_s}));
        h->store.write(StoreKey::record(tiere), 3);
        anyDrawServes();
        ListGameScreen *game = openGame(ScreenName::gameView, tiere);
        QVERIFY(game);
        GameBoard &board = game->gameBoard();
        QSignalSpy announced(&board, &GameBoard::announced);
        const auto told = [&] { return announced.isEmpty() ? QString() : announced.takeFirst().at(0).toString(); };
        QCOMPARE(board.focusNews(), QStringLiteral("Dyr. Rund: 0. Record: 3. Nytt ord med 4 bokstaver"));
        QCOMPARE(told(), QString());

        game->pressKey(u"B"_s);
        QCOMPARE(told(), QStringLiteral("strek strek strek strek, 1 av 10 feil"));
        QCOMPARE(board.focusNews(), QString());
        // The look moves the focus as the pressed key goes: the next press is told with it.
        board.focusHandedOn();
        game->pressKey(u"K"_s);
        QCOMPARE(board.focusNews(), QStringLiteral("K strek strek strek, 1 av 10 feil"));
        QCOMPARE(told(), QString());
        for (int again = 0; again < 2; ++again) {
            game->pressKey(u"K"_s);
            QCOMPARE(told(), QStringLiteral("K er allerede prøvd"));
        }
        QCOMPARE(board.gallowsStage(), 1); // pressed again, it counts for nothing

        game->pressKey(u"A"_s);
        game->pressKey(u"T"_s);
        QCOMPARE(told(), QStringLiteral("K A strek strek, 1 av 10 feil"));
        // Its one word used up, the category deals it again after the pause.
        QCOMPARE(told(), QStringLiteral("Løst: KATT"));
        h->scheduler.advance(WordDeck::retryPause);
        QCOMPARE(told(), QStringLiteral("Nytt ord med 4 bokstaver"));
        for (const QChar letter : u"BCDEFGHIJ"_s)
            game->pressKey(QString(letter));
        announced.clear();
        game->pressKey(u"L"_s);
        QCOMPARE(told(), QStringLiteral("Ordet var KATT, 10 av 10 feil"));
        QVERIFY(announced.isEmpty());
    }

    void openingShowsTheHeadingRoundZeroAndTheStoredRecord_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("data");
        QTest::addColumn<StoreValue>("record");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("recordLabel");
        const QString own = ScreenName::ownCategoryView;
        QTest::newRow("built-in, no record") << ScreenName::gameView << tiere << StoreValue() << "Dyr"
                                             << "Record: 0";
        QTest::newRow("built-in, record 4") << ScreenName::gameView << "Chemie" << StoreValue(4) << "Kjemi"
                                            << "Record: 4";
        QTest::newRow("built-in, record 0") << ScreenName::gameView << "Promis" << StoreValue(0) << "Kjendiser"
                                            << "Record: 0";
        QTest::newRow("built-in, record as text")
            << ScreenName::gameView << "Comics" << StoreValue("7") << "Tegneserier"
            << "Record: 7";
        QTest::newRow("built-in, negative record") << ScreenName::gameView << "Musiker" << StoreValue(-3) << "Musikere"
                                                   << "Record: 0";
        QTest::newRow("own, no record") << own << "Biler" << StoreValue() << "Biler"
                                        << "Record: 0";
        QTest::newRow("own named like a key that is renamed") << own << tiere << StoreValue(2) << "Dyr"
                                                              << "Record: 2";
        QTest::newRow("own Laender") << own << "Laender" << StoreValue() << "Land"
                                     << "Record: 0";
        QTest::newRow("own Promis") << own << "Promis" << StoreValue() << "Kjendiser"
                                    << "Record: 0";
        QTest::newRow("own Marken") << own << "Marken" << StoreValue() << "Merker"
                                    << "Record: 0";
        QTest::newRow("own Nahrung") << own << "Nahrung" << StoreValue() << "Mat"
                                     << "Record: 0";
        QTest::newRow("own Staedte") << own << "Staedte" << StoreValue() << "Byer"
                                     << "Record: 0";
        QTest::newRow("own named like a key that is kept") << own << "Chemie" << StoreValue(3) << "Chemie"
                                                           << "Record: 3";
        QTest::newRow("own Musiker is kept") << own << "Musiker" << StoreValue() << "Musiker"
                                             << "Record: 0";
        QTest::newRow("own in lower case is kept") << own << "tiere" << StoreValue() << "tiere"
                                                   << "Record: 0";
        QTest::newRow("own with spaces") << own << " Mine  dyr " << StoreValue(1) << " Mine  dyr "
                                         << "Record: 1";
    }
    void openingShowsTheHeadingRoundZeroAndTheStoredRecord()
    {
        anyDrawServes();
        QFETCH(QString, screen);
        QFETCH(QString, data);
        QFETCH(StoreValue, record);
        QFETCH(QString, heading);
        QFETCH(QString, recordLabel);
        if (screen == ScreenName::ownCategoryView)
            addOwnCategory(data, {QStringLiteral("Eksempel")});
        h->store.write(StoreKey::record(data), record);
        ListGameScreen *game = openGame(screen, data);
        QVERIFY(game);
        QCOMPARE(game->gameBoard().categoryText(), heading);
        QCOMPARE(game->gameBoard().roundText(), QStringLiteral("Rund: 0"));
        QCOMPARE(game->gameBoard().recordText(), recordLabel);
        QVERIFY(!game->noWordToDeal());
        QCOMPARE(game->gameBoard().dashCount(), dealtWord(*game).size());
        QVERIFY(dealtWord(*game).size() > 0);
    }

    void leavingCountsOneLostRoundAndGoesBackToTheChooser_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("byBackKey");
        QTest::addColumn<StoreValue>("countersBefore");
        QTest::newRow("built-in, back button") << "Dyr" << false << StoreValue(6);
        QTest::newRow("built-in, back key") << "Dyr" << true << StoreValue(6);
        QTest::newRow("own, back button") << "Biler" << false << StoreValue(6);
        QTest::newRow("own, back key, counters never set") << "Biler" << true << StoreValue();
    }
    void leavingCountsOneLostRoundAndGoesBackToTheChooser()
    {
        anyDrawServes();
        QFETCH(QString, category);
        QFETCH(bool, byBackKey);
        QFETCH(StoreValue, countersBefore);
        addOwnCategory(QStringLiteral("Biler"), {QStringLiteral("Volvo"), QStringLiteral("Saab")});
        for (const QString &key : {StoreKey::roundsPlayed, StoreKey::roundsWon, StoreKey::roundsLost})
            h->store.write(key, countersBefore);
        h->store.save();
        const qint64 before = countersBefore.positiveOrZero();

        // Home has been replaced by the chooser; the player picks a row.
        auto *chooser = h->openAs<chooseGame>(ScreenName::chooseGame);
        QVERIFY(chooser);
        int row = -1;
        for (int r = 0; r < chooser->myList()->count(); ++r)
            if (chooser->myList()->entryAt(r)->highscoreName == category)
                row = r;
        chooser->myList_changeHandler(row);
        h->settle();
        const bool own = category == QLatin1String("Biler");
        QCOMPARE(h->stack(),
                 QStringList({ScreenName::chooseGame, own ? ScreenName::ownCategoryView : ScreenName::gameView}));
        QPointer<ListGameScreen> game = qobject_cast<ListGameScreen *>(h->navigator.currentScreen());
        QVERIFY(game);
        QCOMPARE(counterOnDisk(StoreKey::roundsPlayed), before + 1);
        const QString dealt = dealtWord(*game);
        QCOMPARE(listOnDisk(StoreKey::usedWords(own ? category : tiere)), QStringList({u"nix"_s, dealt}));

        h->scheduler.advance(3500ms);
        // A wrong letter sets the gallows drawing; it must stop with the screen.
        for (const QString &key : GameBoard::letters())
            if (!dealt.contains(key.toLower())) {
                game->pressKey(key);
                break;
            }
        QVERIFY(game->gameBoard().gallows()->playing());
        if (byBackKey)
            h->navigator.backKey();
        else
            game->backHanlder();
        // A second tap or key during the screen change counts nothing more.
        if (game) {
            game->backHanlder();
            h->navigator.backKey();
        }
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        const Counters after = countersOnDisk();
        QCOMPARE(after.played, before + 1);
        QCOMPARE(after.lost, before + 1);
        QCOMPARE(after.won, countersBefore.hasValue() ? before : -1);
        QCOMPARE(h->scheduler.activeCount(), 0); // the stopwatch and the drawing stopped with the screen
    }

    // Three words solved and the fourth lost, from records below, at and above three.
    void solvedWordsCountAndStoreTheRecordTheMomentItIsPassed_data()
    {
        QTest::addColumn<StoreValue>("recordBefore");
        QTest::addColumn<qint64>("recordShownOnTheBoard");
        QTest::newRow("no record yet") << StoreValue() << qint64(0);
        QTest::newRow("record 0") << StoreValue(0) << qint64(0);
        QTest::newRow("record 1 is passed") << StoreValue(1) << qint64(1);
        QTest::newRow("record 3 is only matched") << StoreValue(3) << qint64(3);
        QTest::newRow("record 5 stands") << StoreValue(5) << qint64(5);
    }
    void solvedWordsCountAndStoreTheRecordTheMomentItIsPassed()
    {
        QFETCH(StoreValue, recordBefore);
        QFETCH(qint64, recordShownOnTheBoard);
        const QString recordKey = StoreKey::record(tiere);
        h->store.write(recordKey, recordBefore);
        writeCounters(10, 4, 6);
        const int count = int(h->store.read(StoreKey::wordList(tiere)).list()->size());
        const QStringList words = *h->store.read(StoreKey::wordList(tiere)).list();
        const QList<int> positions{0, 1, 2, 3};
        for (int position : positions)
            h->random.upcoming.push_back(drawFor(position, count));

        QPointer<ListGameScreen> game = openGame(ScreenName::gameView, tiere);
        QVERIFY(game);
        QCOMPARE(counterOnDisk(StoreKey::roundsPlayed), 11);
        const QString recordLabel = QStringLiteral("Record: %1").arg(recordShownOnTheBoard);
        for (int solved = 1; solved <= 3; ++solved) {
            QCOMPARE(dealtWord(*game), words.at(positions.at(solved - 1)).toLower());
            h->scheduler.advance(1300ms);
            QVERIFY(h->store.flush());
            QSignalSpy saved(&h->store, &PropertyStore::saved);
            solve(*game);
            // Saved at once: the counters, the next word's played round and the record so far,
            // in one write of the file.
            QVERIFY(h->store.flush());
            QCOMPARE(saved.size(), 1);
            QCOMPARE(counterOnDisk(StoreKey::roundsWon), 4 + solved);
            QCOMPARE(counterOnDisk(StoreKey::roundsPlayed), 11 + solved);
            QCOMPARE(counterOnDisk(StoreKey::roundsLost), 6);
            QCOMPARE(counterOnDisk(recordKey), std::max<qint64>(recordBefore.positiveOrZero(), solved));
            if (recordBefore.positiveOrZero() >= solved) // a record not passed is not written
                QCOMPARE(describedOnDisk(recordKey), describe(recordBefore));
            // The round label counts on; the record label keeps what the visit began with.
            QCOMPARE(game->gameBoard().roundText(), QStringLiteral("Rund: %1").arg(solved));
            QCOMPARE(game->gameBoard().recordText(), recordLabel);
            QCOMPARE(game->gameBoard().gallowsStage(), 0);
        }
        QCOMPARE(listOnDisk(StoreKey::usedWords(tiere)),
                 QStringList({u"nix"_s, words.at(0), words.at(1), words.at(2), words.at(3)}));

        h->scheduler.advance(1300ms);
        lose(*game);
        QCOMPARE(counterOnDisk(StoreKey::roundsLost), 7);
        QCOMPARE(h->stack(), QStringList({ScreenName::gameView}));
        h->scheduler.advance(2499ms);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::gameView}));
        h->scheduler.advance(1ms);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::VerlorenView}));
        // 4 × 1.3 s of play and the 2.5 s reveal: 7 whole seconds.
        QCOMPARE(h->topData().toList(), QVariantList({7, 3, QStringLiteral("aktuellerRekordTiere")}));
        const Counters after = countersOnDisk();
        QCOMPARE(after.played, 14);
        QCOMPARE(after.won, 7);
        QCOMPARE(after.lost, 7);
        QCOMPARE(counterOnDisk(recordKey), std::max<qint64>(recordBefore.positiveOrZero(), 3));
    }

    void leavingDuringTheRevealCountsTheLostWordOnce()
    {
        anyDrawServes();
        writeCounters(3, 1, 2);
        QPointer<ListGameScreen> game = openGame(ScreenName::gameView, tiere);
        QVERIFY(game);
        lose(*game);
        QCOMPARE(counterOnDisk(StoreKey::roundsLost), 3);
        h->scheduler.advance(1000ms);
        game->backHanlder();
        h->settle();
        h->scheduler.advance(2000ms);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        const Counters after = countersOnDisk();
        QCOMPARE(after.played, 4);
        QCOMPARE(after.won, 1);
        QCOMPARE(after.lost, 3);
    }

    // A player's words are never deleted: the round deals only the words the board can hold,
    // and the stored list keeps them all, unsaved and untouched. The used-word list and the
    // reset point behave as for the playable words alone.
    void wordsLongerThanTenLettersAreNeverDealtAndStayStored_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("dealable");
        const QString own = ScreenName::ownCategoryView;
        QTest::newRow("built-in, two long ones next to each other")
            << ScreenName::gameView << tiere << "WoerterTiere"
            << QStringList({u"katt"_s, u"Sommerfugle"_s, u"krokodillen"_s, u"hund"_s})
            << QStringList({u"katt"_s, u"hund"_s});
        QTest::newRow("own, two long ones next to each other, first and last")
            << own << "Biler" << u"Biler"_s
            << QStringList({u"Lastebilene"_s, u"Personbiler"_s, u"Volvo"_s, u"Saab"_s, u"Brannbilene"_s})
            << QStringList({u"Volvo"_s, u"Saab"_s});
        QTest::newRow("ten letters stay, Norwegian letters count once")
            << own << u"Biler"_s << u"Biler"_s << QStringList({u"Sommerfugl"_s, u"Blåbærsyltetøy"_s, u"Skjærgård"_s})
            << QStringList({u"Sommerfugl"_s, u"Skjærgård"_s});
        QTest::newRow("own, three of six long")
            << own << u"Biler"_s << u"Biler"_s
            << QStringList({u"Lastebilene"_s, u"Volvo"_s, u"Personbiler"_s, u"Saab"_s, u"Brannbilene"_s, u"Fiat"_s})
            << QStringList({u"Volvo"_s, u"Saab"_s, u"Fiat"_s});
    }
    void wordsLongerThanTenLettersAreNeverDealtAndStayStored()
    {
        anyDrawServes(); // whichever word is drawn, it is one that was kept
        QFETCH(QString, screen);
        QFETCH(QString, data);
        QFETCH(QString, listKey);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, dealable);
        if (screen == ScreenName::ownCategoryView)
            addOwnCategory(data, stored);
        h->store.write(listKey, makeTextList(stored));
        h->store.save();
        ListGameScreen *game = openGame(screen, data);
        QVERIFY(game);
        QCOMPARE(*h->store.read(listKey).list(), stored);
        QCOMPARE(listOnDisk(listKey), stored);
        QVERIFY(dealable.contains(dealtWord(*game), Qt::CaseInsensitive));
        // Each playable word once, then the cycle starts again, as on a list of them alone;
        // a long one is never dealt nor marked as used.
        const QString usedKey = StoreKey::usedWords(screen == ScreenName::gameView ? tiere : data);
        QSet<QString> dealtInCycle{dealtWord(*game).toLower()};
        for (int i = 0; i < 3 * int(dealable.size()); ++i) {
            solve(*game);
            h->scheduler.advance(800ms);
            const QString word = dealtWord(*game).toLower();
            QVERIFY2(dealable.contains(word, Qt::CaseInsensitive), qPrintable(word));
            const QStringList used = *h->store.read(usedKey).list();
            QVERIFY2(used.size() <= dealable.size() + 1, qPrintable(used.join(u',')));
            if (used.size() == 2)
                dealtInCycle.clear(); // a new cycle began with this word
            QVERIFY2(!dealtInCycle.contains(word), qPrintable(word));
            dealtInCycle.insert(word);
        }
        QCOMPARE(listOnDisk(listKey), stored);
    }

    void aNewOwnCategoryDealsItsExampleWordAgainAfterThePause()
    {
        anyDrawServes(); // a one-word list: every draw deals its word
        addOwnCategory(QStringLiteral("Biler"), {QStringLiteral("Eksempel")});
        writeCounters(2, 1, 1);
        QPointer<ListGameScreen> game = openGame(ScreenName::ownCategoryView, QStringLiteral("Biler"));
        QVERIFY(game);
        QCOMPARE(dealtWord(*game), QStringLiteral("eksempel"));
        QCOMPARE(game->gameBoard().slotTexts().first(), QStringLiteral("e"));
        QCOMPARE(listOnDisk(QStringLiteral("succeededBiler")), QStringList({u"nix"_s, u"eksempel"_s}));
        game->pressKey(QStringLiteral("E"));
        QCOMPARE(game->gameBoard().slotTexts().first(), QStringLiteral("E")); // the first letter, found, in capitals
        QCOMPARE(game->gameBoard().wordRowText(), QStringLiteral("E strek strek E strek strek E strek"));
        solve(*game);

        const Counters won = countersOnDisk();
        QCOMPARE(won.won, 2);
        QCOMPARE(won.played, 4);
        QCOMPARE(counterOnDisk(QStringLiteral("aktuellerRekordBiler")), 1);
        // The only word is used up: the list starts again and the word comes back 800 ms later.
        QCOMPARE(listOnDisk(QStringLiteral("succeededBiler")), QStringList({u"nix"_s}));
        QCOMPARE(game->gameBoard().slotShown(), QList<bool>(11, false));
        h->scheduler.advance(799ms);
        game->pressKey(QStringLiteral("K")); // no word in play during the pause: nothing counts
        QCOMPARE(game->gameBoard().gallowsStage(), 0);
        QVERIFY(game->gameBoard().isKeyShown(QStringLiteral("K")));
        QCOMPARE(listOnDisk(QStringLiteral("succeededBiler")), QStringList({u"nix"_s}));
        h->scheduler.advance(1ms);
        QCOMPARE(dealtWord(*game), QStringLiteral("eksempel"));
        QCOMPARE(listOnDisk(QStringLiteral("succeededBiler")), QStringList({u"nix"_s, u"eksempel"_s}));
        QCOMPARE(game->gameBoard().roundText(), QStringLiteral("Rund: 1"));
        solve(*game);
        QCOMPARE(counterOnDisk(QStringLiteral("aktuellerRekordBiler")), 2);
        QCOMPARE(countersOnDisk().won, 3);
    }

    // Own categories keep their word list under their name and their record and used
    // words under keys formed from it; no built-in category's keys change.
    void anOwnCategoryPlaysUnderKeysFormedFromItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Biler") << "Biler";
        QTest::newRow("with spaces") << "Mine biler";
        QTest::newRow("named like a built-in key") << "Chemie";
    }
    void anOwnCategoryPlaysUnderKeysFormedFromItsName()
    {
        QFETCH(QString, name);
        const QStringList words{u"Volvo"_s, u"Saab"_s, u"Tesla"_s};
        addOwnCategory(name, words);
        for (const BuiltInCategory &category : Categories::builtIn()) {
            if (category.key == name)
                continue;
            h->store.write(StoreKey::record(category.key), 5);
            h->store.write(StoreKey::usedWords(category.key), makeTextList({u"nix"_s, u"hund"_s}));
        }
        h->store.save();
        QHash<QString, QString> builtInBefore;
        for (const BuiltInCategory &category : Categories::builtIn()) {
            builtInBefore.insert(category.wordListKey(), describedOnDisk(category.wordListKey()));
            if (category.key == name)
                continue; // an own category named like a built-in key shares its record and used words
            for (const QString &key : {StoreKey::record(category.key), StoreKey::usedWords(category.key)})
                builtInBefore.insert(key, describedOnDisk(key));
        }
        const QStringList keysBefore = storeOnDisk(h->store).keys();

        h->random.upcoming = {drawFor(2, 3), drawFor(0, 3)};
        QPointer<ListGameScreen> game = openGame(ScreenName::ownCategoryView, name);
        QVERIFY(game);
        QCOMPARE(dealtWord(*game), QStringLiteral("tesla"));
        QCOMPARE(listOnDisk(u"succeeded"_s + name), QStringList({u"nix"_s, u"tesla"_s}));
        solve(*game);
        QCOMPARE(dealtWord(*game), QStringLiteral("volvo"));
        QCOMPARE(listOnDisk(u"succeeded"_s + name), QStringList({u"nix"_s, u"tesla"_s, u"volvo"_s}));
        QCOMPARE(counterOnDisk(u"aktuellerRekord"_s + name), 1);
        lose(*game);
        h->scheduler.advance(2500ms);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::VerlorenView}));
        QCOMPARE(h->topData().toList().value(2), QVariant(u"aktuellerRekord"_s + name));
        QCOMPARE(listOnDisk(name), words);

        for (auto it = builtInBefore.cbegin(); it != builtInBefore.cend(); ++it)
            QCOMPARE(describedOnDisk(it.key()), it.value());
        // Only keys formed from the name are new.
        QStringList added = storeOnDisk(h->store).keys();
        for (const QString &key : keysBefore)
            added.removeOne(key);
        for (const QString &key : std::as_const(added))
            QVERIFY2(key == u"aktuellerRekord"_s + name || key == u"succeeded"_s + name || key == StoreKey::roundsPlayed
                         || key == StoreKey::roundsWon || key == StoreKey::roundsLost,
                     qPrintable(key));
    }

    void aCategoryWithNoWordToDealCountsNothing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<StoreValue>("keptOnDisk");
        const QString own = ScreenName::ownCategoryView;
        QTest::newRow("own, empty") << own << "Tom" << StoreValue(makeTextList()) << StoreValue(makeTextList());
        QTest::newRow("own, only long words, which stay")
            << own << u"Tom"_s << StoreValue(makeTextList({u"Abrakadabra"_s, u"Sommerfuglene"_s}))
            << StoreValue(makeTextList({u"Abrakadabra"_s, u"Sommerfuglene"_s}));
        QTest::newRow("own, only markers") << own << u"Tom"_s << StoreValue(makeTextList({u"nix"_s, u"NIX"_s}))
                                           << StoreValue(makeTextList({u"nix"_s, u"NIX"_s}));
        QTest::newRow("own, letters the keyboard lacks")
            << own << u"Tom"_s << StoreValue(makeTextList({u"Café"_s, u"R2D2"_s, u"Jo-jo"_s}))
            << StoreValue(makeTextList({u"Café"_s, u"R2D2"_s, u"Jo-jo"_s}));
        QTest::newRow("own, missing") << own << "Tom" << StoreValue() << StoreValue();
        QTest::newRow("own, a text") << own << "Tom" << StoreValue("Eksempel") << StoreValue("Eksempel");
        QTest::newRow("built-in, emptied")
            << ScreenName::gameView << "WoerterTiere" << StoreValue(makeTextList()) << StoreValue(makeTextList());
    }
    void aCategoryWithNoWordToDealCountsNothing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, listKey);
        QFETCH(StoreValue, stored);
        QFETCH(StoreValue, keptOnDisk);
        h->store.write(StoreKey::ownCategoryNames, makeTextList({u"Tom"_s}));
        h->store.write(listKey, stored);
        writeCounters(3, 2, 1);
        const QString data = screen == ScreenName::gameView ? tiere : QStringLiteral("Tom");

        h->open(ScreenName::chooseGame);
        QPointer<ListGameScreen> game = openGame(screen, data);
        QVERIFY(game);
        QVERIFY(game->noWordToDeal());
        QCOMPARE(game->gameBoard().dashCount(), 0);
        QCOMPARE(game->gameBoard().roundText(), QStringLiteral("Rund: 0"));
        QCOMPARE(game->gameBoard().recordText(), QStringLiteral("Record: 0"));
        game->pressKey(QStringLiteral("A"));
        QVERIFY(game->gameBoard().isKeyShown(QStringLiteral("A")));
        QCOMPARE(h->scheduler.activeCount(), 0); // no stopwatch for a visit that never began
        QCOMPARE(describedOnDisk(listKey), describe(keptOnDisk));
        QVERIFY(!onDisk(StoreKey::usedWords(data)).hasValue());

        game->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        const Counters after = countersOnDisk();
        QCOMPARE(after.played, 3);
        QCOMPARE(after.won, 2);
        QCOMPARE(after.lost, 1);
    }

    void anOwnCategoryNamedLikeOneOfTheGamesKeysNeverChangesThatKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a setting") << StoreKey::soundOn;
        QTest::newRow("the own names") << StoreKey::ownCategoryNames;
        QTest::newRow("a counter") << StoreKey::roundsPlayed;
        QTest::newRow("a built-in list") << QStringLiteral("WoerterTiere");
        QTest::newRow("a used-word list") << QStringLiteral("succeededTiere");
    }
    void anOwnCategoryNamedLikeOneOfTheGamesKeysNeverChangesThatKey()
    {
        QFETCH(QString, name);
        // Words over ten letters would be trimmed from a list the game played.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({name, QStringLiteral("Sommerfuglene")}));
        h->store.write(QStringLiteral("succeededTiere"), makeTextList({u"nix"_s, u"krokodille"_s}));
        h->store.read(QStringLiteral("WoerterTiere")).list()->append(QStringLiteral("Sommerfuglene"));
        h->store.save();
        const StoreValue before = h->store.read(name);
        const QString beforeOnDisk = describedOnDisk(name);

        h->open(ScreenName::chooseGame);
        QPointer<ListGameScreen> game = openGame(ScreenName::ownCategoryView, name);
        QVERIFY(game);
        QVERIFY(game->noWordToDeal());
        QCOMPARE(h->store.read(name), before);
        QCOMPARE(describedOnDisk(name), beforeOnDisk);
    }

    // The game screen keeps the board's layout as its own and lays it out afresh
    // only when the window changes in a way the board can see.
    void theBoardIsLaidOutAfreshWhenTheWindowChanges()
    {
        anyDrawServes();
        h->metrics.setSize(1080, 1920);
        h->metrics.setDpi(420);
        h->open(ScreenName::chooseGame);
        QPointer<ListGameScreen> game = openGame(ScreenName::gameView, tiere);
        QVERIFY(game);
        QCOMPARE(game->layout(), BoardLayout::compute(1080, 1920, 420));
        QCOMPARE(game->layout().keySize, BoardLayout::KeySize::Other);
        QSignalSpy changed(game.data(), &Screen::layoutChanged);

        h->metrics.setSize(1200, 1600);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(game->layout().scale, 1600.0 / 1300);
        QCOMPARE(game->layout(), BoardLayout::compute(1200, 1600, 420));

        h->metrics.setDpi(150); // same size, lower density: the keys change class
        QCOMPARE(changed.size(), 2);
        QCOMPARE(game->layout().keySize, BoardLayout::KeySize::TallLowDensity);

        h->metrics.setDpi(140); // another dpi of the same class changes nothing on the board
        QCOMPARE(changed.size(), 2);
    }
};

// The screens are driven as plain objects and nothing is drawn, so a core application without a
// GUI is enough here.
QTEST_GUILESS_MAIN(GameViewTest)
#include "tst_gameview.moc"

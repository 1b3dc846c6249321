/*
 * Plays two-player matches through the real screens by calling their button handlers, and checks
 * the board, the sounds, the stored scores and the screen stack. Match holds one harness, and with
 * it the store, the navigator and a clock that moves only by hand. A round runs from start()
 * through type(), press() and advance() to the result screen, and playRounds() repeats that for
 * the rounds a row needs beforehand. Most tests copy the store outside the match's keys after
 * start() and compare that copy at the end, so a round that touches the single-player history
 * fails them.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/home/quibbet_esHomeView.h"
#include "views/twoplayer/ErgebnisMultiplayerView.h"
#include "views/twoplayer/MultiplayerView.h"
#include "views/twoplayer/zweispielerView.h"

#include <QFile>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// The keys a match may write. outsideTheMatch() leaves them out, so a key added to the match has
// to be added here, or the history comparisons will fail.
const QStringList matchKeys = {StoreKey::twoPlayerRounds, StoreKey::twoPlayerWins1, StoreKey::twoPlayerWins2,
                               StoreKey::twoPlayerTypist};

// Everything the store holds besides the match's own keys, lists copied so that
// a change made in place shows too.
QMap<QString, StoreValue> outsideTheMatch(const PropertyStore &store)
{
    QMap<QString, StoreValue> all;
    for (const QString &key : store.keys()) {
        if (matchKeys.contains(key))
            continue;
        const StoreValue value = store.read(key);
        // Two snapshots never share a list object, so comparing them compares the lists' texts.
        all.insert(key, value.isList() ? StoreValue(makeTextList(*value.list())) : value);
    }
    return all;
}

// The word row as the guesser sees it: the shown letters, "_" for the others.
QString shownRow(const GameBoard &board)
{
    QString row;
    // Slots beyond dashCount() are not read, so a board without a word gives an empty row.
    for (int i = 0; i < board.dashCount(); ++i)
        row += board.slotShown().at(i) ? board.slotTexts().at(i) : QStringLiteral("_");
    return row;
}

// A match as two players play it, on the real home, entry, round and result
// screens, with a single-player history in the store that a match must not touch.
struct Match
{
    ScreenHarness h;

    Match()
    {
        h.registerScreen<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        h.registerScreen<zweispielerView>(ScreenName::zweispielerView);
        h.registerScreen<MultiplayerView>(ScreenName::MultiplayerView);
        h.registerScreen<ErgebnisMultiplayerView>(ScreenName::ErgebnisMultiplayerView);
        h.open(ScreenName::quibbet_esHomeView);
        // The history agrees with itself: 7 played are 4 won and 3 lost. The used words include
        // "hund" and "nix", which the tests also play as typed words, so a match that consulted or
        // changed that list would show.
        h.store.write(StoreKey::roundsPlayed, 7);
        h.store.write(StoreKey::roundsWon, 4);
        h.store.write(StoreKey::roundsLost, 3);
        h.store.write(StoreKey::record(QStringLiteral("Tiere")), 2);
        h.store.write(StoreKey::usedWords(QStringLiteral("Tiere")), makeTextList({u"nix"_s, u"hund"_s}));
    }

    template<typename ScreenClass>
    ScreenClass *top() const
    {
        // Null when another class of screen is on top, which is how type() and playRounds() notice
        // that a match did not go as planned.
        return qobject_cast<ScreenClass *>(h.navigator.currentScreen());
    }
    // value() gives an empty name for an empty stack, where at(-1) would assert.
    QString topName() const { return h.stack().value(h.stack().size() - 1); }

    // The home screen's two-player button.
    void start()
    {
        // Needs the home screen on top. Afterwards the entry screen is there for type().
        top<quibbet_esHomeView>()->button6_clickHandler();
        h.settle();
    }
    // The typist enters the word and plays it; the round screen that follows.
    MultiplayerView *type(const QString &word)
    {
        // Null is returned both when the entry screen is not on top and when playing the word did
        // not lead to a round screen.
        zweispielerView *entry = top<zweispielerView>();
        if (!entry)
            return nullptr;
        // The text goes in before the button is pressed, as the button plays what was entered
        // last.
        entry->txti1_changeHandler(word);
        entry->button1_clickHandler();
        h.settle();
        return top<MultiplayerView>();
    }
    void press(MultiplayerView *round, const QString &letters)
    {
        // All letters are pressed before anything settles. Tests that look at the moment a round
        // ends therefore send the last letter in a press() of its own.
        for (const QChar letter : letters)
            round->pressKey(QString(letter));
        h.settle();
    }
    void advance(std::chrono::milliseconds by)
    {
        // Settling comes after the clock has moved, so a screen change set off by a timer is
        // finished when the caller looks at the stack.
        h.scheduler.advance(by);
        h.settle();
    }
    // Rounds given as "word:keys", each played to its end and followed by "Ny runde".
    bool playRounds(const QStringList &rounds)
    {
        for (const QString &round : rounds) {
            // "Katt:KAT" splits into the word Katt and the keys K, A and T; three keys solve it
            // because T fills two places. The keys must end the round, by a solve or by ten wrong
            // letters, or no result screen follows.
            MultiplayerView *screen = type(round.section(u':', 0, 0));
            if (!screen)
                return false;
            press(screen, round.section(u':', 1));
            // Only a lost round needs this wait. A solved one is already on its result screen, and
            // moving the clock there does no harm to the sequence.
            advance(MultiplayerView::revealPause);
            ErgebnisMultiplayerView *result = top<ErgebnisMultiplayerView>();
            if (!result)
                return false;
            // Brings back the entry screen, which the next type() needs, here or in the caller
            // after the last round.
            result->checkCorrect2();
            h.settle();
        }
        // An empty list comes straight here, so rows without earlier rounds stay on the entry
        // screen.
        return true;
    }
    StoreValue wins(int player) const
    {
        // The value is returned as stored, not as an int, so a test can tell the number 5 from the
        // text "5". Any player other than 1 reads player 2's count.
        return h.store.read(player == 1 ? StoreKey::twoPlayerWins1 : StoreKey::twoPlayerWins2);
    }
    StoreValue rounds() const { return h.store.read(StoreKey::twoPlayerRounds); }
    // The file's absence is the proof, so this holds only as long as the writes in the constructor
    // and during play stay in memory.
    bool nothingSaved() const { return !QFile::exists(h.store.filePath()); }
};

} // namespace

// The two-player round: who guesses, what a solved, lost or left word does to the
// match, and that nothing outside the match is touched.
class MultiplayerViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Match> match;

private slots:
    // Qt Test calls init() and cleanup() around each data row, so no row inherits another's store,
    // screen stack or clock.
    void init() { match = std::make_unique<Match>(); }
    void cleanup() { match.reset(); }

    void solvingScoresForTheGuesserAndOpensTheResultAtOnce_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("guesser");
        QTest::addColumn<QString>("roundText");
        // Both counts are totals after the row's own word, with the points of the earlier rounds
        // included.
        QTest::addColumn<int>("wins1");
        QTest::addColumn<int>("wins2");

        QTest::newRow("first round: player 1 typed, player 2 guesses") << QStringList() << "Hund"
                                                                       << "HUND"
                                                                       << "Spiller 2"
                                                                       << "Rund: 1" << 0 << 1;
        QTest::newRow("wrong letters on the way cost nothing") << QStringList() << "Hund"
                                                               << "XHQUND"
                                                               << "Spiller 2"
                                                               << "Rund: 1" << 0 << 1;
        // Player 2 guesses Katt and gets a point, then the turn changes and player 1 guesses Hund:
        // 1 to 1.
        QTest::newRow("second round: player 2 typed, player 1 guesses")
            << QStringList{u"Katt:KAT"_s} << u"Hund"_s << "DNUH"
            << "Spiller 1"
            << "Rund: 2" << 1 << 1;
        // None of the ten letters A to J is in Ku, so the first round is lost and nobody scores.
        // The turn still changes, and player 1 gets the first point with Elg.
        QTest::newRow("second round after a lost first one") << QStringList{u"Ku:ABCDEFGHIJ"_s} << u"Elg"_s << "GLE"
                                                             << "Spiller 1"
                                                             << "Rund: 2" << 1 << 0;
        // The points go to player 2 for Katt, player 1 for Ku and player 2 for Sau: 1 to 2.
        QTest::newRow("third round: player 2 guesses again")
            << QStringList{u"Katt:KAT"_s, u"Ku:KU"_s} << u"Sau"_s << "SAU"
            << "Spiller 2"
            << "Rund: 3" << 1 << 2;
    }
    void solvingScoresForTheGuesserAndOpensTheResultAtOnce()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, word);
        QFETCH(QString, keys);
        QFETCH(QString, guesser);
        QFETCH(QString, roundText);
        QFETCH(int, wins1);
        QFETCH(int, wins2);

        match->start();
        const auto history = outsideTheMatch(match->h.store);
        QVERIFY(match->playRounds(earlier));
        const StoreValue before1 = match->wins(1), before2 = match->wins(2);
        // A round counts from its beginning, so the stored number already includes this one before
        // a key is pressed.
        const int played = int(earlier.size()) + 1;

        // QPointer turns null if the screen is destroyed, which lets the check after the solve
        // show that it still exists. The board reference below is valid only that long.
        QPointer<MultiplayerView> round = match->type(word);
        QVERIFY(round);
        GameBoard &board = round->gameBoard();
        QCOMPARE(board.roundText(), guesser);
        QCOMPARE(board.recordText(), roundText);
        QCOMPARE(board.categoryText(), QString());
        // Whose turn it is, the round and the word's length, with the key that has the focus.
        QCOMPARE(board.focusNews(),
                 QStringLiteral("%1. %2. Nytt ord med %3 bokstaver").arg(guesser, roundText).arg(word.size()));
        QCOMPARE(match->rounds(), StoreValue(played));
        QCOMPARE(match->h.scheduler.activeCount(), 0); // no stopwatch runs

        // Every key but the last, for instance HUN of HUND: the round must still be open and the
        // score as before.
        match->press(round, keys.chopped(1));
        QCOMPARE(match->topName(), ScreenName::MultiplayerView);
        QCOMPARE(match->wins(1), before1);
        QCOMPARE(match->wins(2), before2);

        // Taking the list from this position on leaves just the sounds of the last key, and that
        // must be exactly one.
        const int soundsBefore = int(match->h.sounds.played.size());
        match->press(round, keys.right(1));
        QCOMPARE(match->topName(), ScreenName::ErgebnisMultiplayerView); // no clock moved
        QCOMPARE(match->wins(1), StoreValue(wins1));
        QCOMPARE(match->wins(2), StoreValue(wins2));
        QCOMPARE(match->rounds(), StoreValue(played));
        QCOMPARE(match->h.sounds.played.mid(soundsBefore), QList<GameSound>{GameSound::Win});
        // The solved word stays on the board as it slides away; nothing new is dealt.
        QVERIFY(round);
        // Case is ignored here; lettersPlayWithoutRegardToCase() checks it key by key.
        QCOMPARE(shownRow(board).toLower(), word.toLower());
        // The result screen takes the focus at once, so it is the one to say the solve.
        auto *result = qobject_cast<ErgebnisMultiplayerView *>(match->h.navigator.currentScreen());
        QVERIFY(result);
        QVERIFY2(result->spokenSummary().startsWith(u"Løst: "_s + word.toUpper() + u". Poeng Spiller 1"_s),
                 qPrintable(result->spokenSummary()));
        QCOMPARE(outsideTheMatch(match->h.store), history);
        QVERIFY(match->nothingSaved());
    }

    void lettersPlayWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("keys");
        // The expected row after each key, so a list needs one entry for every letter in keys. The
        // first letter shows as a capital and the rest small, however the word was typed.
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("typed in capitals")
            << "HUND" << u"UHND"_s << QStringList{u"_u__"_s, u"Hu__"_s, u"Hun_"_s, u"Hund"_s};
        QTest::newRow("typed in mixed case")
            << "hUnD" << u"DNUH"_s << QStringList{u"___d"_s, u"__nd"_s, u"_und"_s, u"Hund"_s};
        QTest::newRow("a repeated letter fills every place at one press")
            << "Banan" << u"ANB"_s << QStringList{u"_a_a_"_s, u"_anan"_s, u"Banan"_s};
        QTest::newRow("three of one letter")
            << "ananas" << u"ANS"_s << QStringList{u"A_a_a_"_s, u"Anana_"_s, u"Ananas"_s};
        // B fills the first and the fourth place at one press, as a capital and as a small letter:
        // "__å_æ_" becomes "B_åbæ_".
        QTest::newRow("Å and Æ with their keys")
            << "Blåbær" << u"ÅÆBLR"_s << QStringList{u"__å___"_s, u"__å_æ_"_s, u"B_åbæ_"_s, u"Blåbæ_"_s, u"Blåbær"_s};
        QTest::newRow("Ø with its key, in capitals")
            << "ØRRET" << u"TØRE"_s << QStringList{u"____t"_s, u"Ø___t"_s, u"Ørr_t"_s, u"Ørret"_s};
        QTest::newRow("the word nix is a word like any")
            << "Nix" << u"XIN"_s << QStringList{u"__x"_s, u"_ix"_s, u"Nix"_s};
    }
    void lettersPlayWithoutRegardToCase()
    {
        QFETCH(QString, word);
        QFETCH(QString, keys);
        QFETCH(QStringList, rows);

        match->start();
        QPointer<MultiplayerView> round = match->type(word);
        QVERIFY(round);
        QVERIFY(!round->noWordToDeal());
        QCOMPARE(shownRow(round->gameBoard()), QString(word.size(), u'_'));
        for (int i = 0; i < keys.size(); ++i) {
            // Checked before each key, so the result screen may not open until the last one has
            // been pressed.
            QCOMPARE(match->topName(), ScreenName::MultiplayerView);
            match->press(round, keys.at(i));
            QVERIFY(round);
            QCOMPARE(shownRow(round->gameBoard()), rows.at(i));
            QVERIFY(!round->gameBoard().isKeyShown(keys.at(i)));
        }
        QCOMPARE(round->gameBoard().gallowsStage(), 0);
        QCOMPARE(match->topName(), ScreenName::ErgebnisMultiplayerView);
        QCOMPARE(match->wins(2), StoreValue(1));
    }

    void tenWrongLettersShowTheWordAndScoreForNobody_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("word");
        // Each row needs exactly ten wrong letters with a wrong one last, since the test expects
        // stage 9 before the last key and stage 10 after it.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("revealed");
        QTest::addColumn<int>("wins1");
        QTest::addColumn<int>("wins2");

        QTest::newRow("first round, wrong letters only") << QStringList() << "Hund"
                                                         << "ABCEFGIJKL"
                                                         << "hund" << 0 << 0;
        // H and U are found, then ten letters miss. The H that was guessed stays a capital,
        // whereas in the row above, where nothing was found, the revealed word is all small.
        QTest::newRow("found letters first") << QStringList() << "Hund"
                                             << "HUABCEFGIJKL"
                                             << "Hund" << 0 << 0;
        QTest::newRow("second round: player 1 loses, player 2 keeps the point")
            << QStringList{u"Katt:KAT"_s} << u"Elg"_s << "ABCDFHIJKM"
            << "elg" << 0 << 1;
    }
    void tenWrongLettersShowTheWordAndScoreForNobody()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, word);
        QFETCH(QString, keys);
        QFETCH(QString, revealed);
        QFETCH(int, wins1);
        QFETCH(int, wins2);

        match->start();
        const auto history = outsideTheMatch(match->h.store);
        QVERIFY(match->playRounds(earlier));
        QPointer<MultiplayerView> round = match->type(word);
        QVERIFY(round);
        match->press(round, keys.chopped(1));
        QCOMPARE(round->gameBoard().gallowsStage(), 9);
        // Keys beyond the ten wrong ones are hits: 12 keys for Hund leave 4 - (12 - 10) = 2 places
        // hidden. This counts one place per hit, so the words in these rows must not repeat a
        // letter.
        QCOMPARE(shownRow(round->gameBoard()).count(u'_'), word.size() - (keys.size() - 10));

        const int soundsBefore = int(match->h.sounds.played.size());
        match->press(round, keys.right(1));
        QVERIFY(round);
        const GameBoard &board = round->gameBoard();
        QCOMPARE(board.gallowsStage(), 10);
        QCOMPARE(shownRow(board), revealed);
        // At the loss all keys disappear, also those never pressed, so no further letter can be
        // chosen during the pause.
        QCOMPARE(board.keyShown(), QList<bool>(GameBoard::keyCount, false));
        QCOMPARE(match->h.sounds.played.mid(soundsBefore), QList<GameSound>{GameSound::Lose});

        // The pause is held from both sides: a millisecond short of it the round is still on top,
        // and one more opens the result.
        match->advance(MultiplayerView::revealPause - 1ms);
        QCOMPARE(match->topName(), ScreenName::MultiplayerView);
        match->advance(1ms);
        QCOMPARE(match->topName(), ScreenName::ErgebnisMultiplayerView);
        QCOMPARE(match->wins(1), StoreValue(wins1));
        QCOMPARE(match->wins(2), StoreValue(wins2));
        QCOMPARE(match->rounds(), StoreValue(int(earlier.size()) + 1));
        QCOMPARE(outsideTheMatch(match->h.store), history);
        QVERIFY(match->nothingSaved());
    }

    void leavingGoesHomeAndScoresNothing_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byKey");

        QTest::newRow("back button before any letter") << QStringList() << "" << false;
        QTest::newRow("back key mid-round") << QStringList() << "HX" << true;
        QTest::newRow("back button one letter short of the solve") << QStringList() << "HUN" << false;
        // None of these ten letters is in Hund, so the round is lost and the change to the result
        // screen is still pending when the player leaves.
        QTest::newRow("back button in the reveal pause") << QStringList() << "ABCEFGIJKL" << false;
        QTest::newRow("back key in the reveal pause") << QStringList() << "ABCEFGIJKL" << true;
        QTest::newRow("back key in a second round") << QStringList{u"Katt:KAT"_s} << u"HUN"_s << true;
    }
    void leavingGoesHomeAndScoresNothing()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, keys);
        QFETCH(bool, byKey);

        match->start();
        const auto history = outsideTheMatch(match->h.store);
        QVERIFY(match->playRounds(earlier));
        MultiplayerView *round = match->type(QStringLiteral("Hund"));
        QVERIFY(round);
        match->press(round, keys);
        // Must stay shorter than revealPause, or the rows with ten wrong letters would already be
        // on the result screen at the next check.
        match->advance(1000ms); // into the reveal pause, where there is one
        QCOMPARE(match->topName(), ScreenName::MultiplayerView);
        // Read after the keys, so the comparisons below show what leaving itself changes, whatever
        // earlier rounds scored.
        const StoreValue wins1 = match->wins(1), wins2 = match->wins(2), rounds = match->rounds();

        if (byKey)
            match->h.navigator.backKey();
        else
            round->backHanlder();
        match->h.settle();
        // The whole stack is compared, since the entry and round screens must be gone and not just
        // covered by the home screen.
        QCOMPARE(match->h.stack(), QStringList{ScreenName::quibbet_esHomeView});
        // Runs well past the reveal pause: a timer that outlived its round would open the result
        // screen over the home screen now.
        match->advance(10s);
        QCOMPARE(match->h.stack(), QStringList{ScreenName::quibbet_esHomeView});
        QCOMPARE(match->wins(1), wins1);
        QCOMPARE(match->wins(2), wins2);
        QCOMPARE(match->rounds(), rounds); // the round was counted when it began
        QCOMPARE(outsideTheMatch(match->h.store), history);
        QVERIFY(match->nothingSaved());
    }

    void guesserAndRoundNumberComeFromTheStore_data()
    {
        QTest::addColumn<StoreValue>("typist");
        QTest::addColumn<StoreValue>("storedRounds");
        QTest::addColumn<int>("guesser");
        QTest::addColumn<int>("round");

        QTest::newRow("player 1 typed the first word") << StoreValue(1) << StoreValue(0) << 2 << 1;
        QTest::newRow("player 2 typed the second") << StoreValue(2) << StoreValue(1) << 1 << 2;
        // Texts of digits count as numbers: "1" makes player 1 the typist, so player 2 guesses,
        // and "4" rounds make this the fifth.
        QTest::newRow("digits as text") << StoreValue("1") << StoreValue("4") << 2 << 5;
        QTest::newRow("never written") << StoreValue() << StoreValue() << 1 << 1;
        QTest::newRow("turn value 0") << StoreValue(0) << StoreValue(6) << 1 << 7;
        // Only 1 stands for player 1. Values such as 0, 3, a word or a list read as player 2
        // having typed, so player 1 guesses.
        QTest::newRow("turn value out of range") << StoreValue(3) << StoreValue(9) << 1 << 10;
        QTest::newRow("garbage") << StoreValue("zwei") << StoreValue("mange") << 1 << 1;
        // A negative count reads as none, so this is round 1 and not round -3.
        QTest::newRow("negative round count") << StoreValue(1) << StoreValue(-4) << 2 << 1;
        QTest::newRow("lists") << StoreValue(makeTextList({u"1"_s})) << StoreValue(makeTextList({u"3"_s})) << 1 << 1;
    }
    void guesserAndRoundNumberComeFromTheStore()
    {
        QFETCH(StoreValue, typist);
        QFETCH(StoreValue, storedRounds);
        QFETCH(int, guesser);
        QFETCH(int, round);

        PropertyStore &store = match->h.store;
        store.write(StoreKey::twoPlayerTypist, typist);
        store.write(StoreKey::twoPlayerRounds, storedRounds);
        store.write(StoreKey::twoPlayerWins1, 3);
        store.write(StoreKey::twoPlayerWins2, "5");
        // The round screen is opened directly, without start() or the entry screen, so that it
        // meets the values just written.
        auto *screen = match->h.openAs<MultiplayerView>(ScreenName::MultiplayerView, QStringLiteral("Hund"));
        QVERIFY(screen);
        QCOMPARE(screen->guesser(), guesser);
        QCOMPARE(screen->round(), qint64(round));
        QCOMPARE(screen->gameBoard().roundText(), QStringLiteral("Spiller %1").arg(guesser));
        QCOMPARE(screen->gameBoard().recordText(), QStringLiteral("Rund: %1").arg(round));
        const StoreValue written = store.read(StoreKey::twoPlayerRounds);
        // The count is written back as a number even where the row stored text or a list, while
        // the typist's value stays in the form it had.
        QVERIFY(written.isNumber());
        QCOMPARE(written, StoreValue(round));
        QCOMPARE(store.read(StoreKey::twoPlayerTypist), typist);

        match->press(screen, QStringLiteral("HUND"));
        QCOMPARE(match->topName(), ScreenName::ErgebnisMultiplayerView);
        QCOMPARE(match->wins(1), StoreValue(guesser == 1 ? 4 : 3));
        // Player 2's "5" becomes the number 6 when that player scores, and stays the text "5" when
        // the point goes to player 1.
        QCOMPARE(match->wins(2), guesser == 2 ? StoreValue(6) : StoreValue("5"));
    }

    void aWordThatCannotBePlayedIsToldAndTheWayHomeStays_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("byKey");

        QTest::newRow("no data") << QVariant() << false;
        QTest::newRow("empty") << QVariant(QString()) << true;
        // The letter is on the keyboard, so the length alone rules it out, as it does for the
        // eleven letters in the next row.
        QTest::newRow("one letter") << QVariant(QStringLiteral("å")) << false;
        QTest::newRow("eleven letters") << QVariant(QStringLiteral("Abcdefghijk")) << true;
        QTest::newRow("a space") << QVariant(QStringLiteral("hund katt")) << false;
        QTest::newRow("a digit") << QVariant(QStringLiteral("hund2")) << true;
        QTest::newRow("a letter off the keyboard") << QVariant(QStringLiteral("Café")) << false;
        QTest::newRow("ß") << QVariant(QStringLiteral("Straße")) << true;
        QTest::newRow("a number") << QVariant(42) << false;
        QTest::newRow("a list") << QVariant(QStringList{u"hund"_s}) << true;
    }
    void aWordThatCannotBePlayedIsToldAndTheWayHomeStays()
    {
        QFETCH(QVariant, data);
        QFETCH(bool, byKey);

        match->start();
        const auto history = outsideTheMatch(match->h.store);
        // One of the match's own keys, so the snapshot above is unaffected. It makes player 2 the
        // guesser, whom the board names even without a word.
        match->h.store.write(StoreKey::twoPlayerTypist, 1);
        auto *round = match->h.openAs<MultiplayerView>(ScreenName::MultiplayerView, data);
        QVERIFY(round);
        QVERIFY(round->noWordToDeal());
        QVERIFY(round->noWordNotice().contains(QStringLiteral("2 til 10 bokstaver")));
        // The word was typed by a player, so advice about a category would not help here.
        QVERIFY(!round->noWordNotice().contains(QStringLiteral("kategori"), Qt::CaseInsensitive));
        const GameBoard &board = round->gameBoard();
        QCOMPARE(board.dashCount(), 0);
        QCOMPARE(board.roundText(), QStringLiteral("Spiller 2"));

        // Fourteen letters, more than the ten misses that end a round, and yet the gallows and the
        // keyboard stay as they were.
        match->press(round, QStringLiteral("ABCDEFGHIJKLMN"));
        QCOMPARE(board.gallowsStage(), 0);
        QCOMPARE(board.keyShown(), QList<bool>(GameBoard::keyCount, true));
        // No timer may take the player away from the notice; leaving is up to them.
        match->advance(10s);
        QCOMPARE(match->topName(), ScreenName::MultiplayerView);

        if (byKey)
            match->h.navigator.backKey();
        else
            round->backHanlder();
        match->h.settle();
        QCOMPARE(match->topName(), ScreenName::quibbet_esHomeView);
        // The zeros come from starting the match, as the constructor writes no wins.
        QCOMPARE(match->wins(1), StoreValue(0));
        QCOMPARE(match->wins(2), StoreValue(0));
        QCOMPARE(outsideTheMatch(match->h.store), history);
        QVERIFY(match->nothingSaved());
    }
};

// Creates a QCoreApplication and no QGuiApplication, so the tests run without a display, and code
// they reach must not need a GUI application.
QTEST_GUILESS_MAIN(MultiplayerViewTest)
#include "tst_multiplayerview.moc"

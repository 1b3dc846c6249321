/*
 * Checks the rules of a word-guessing round by driving a real game screen whose board, clock,
 * random source and sounds are test doubles. Each test stores a word list, queues the random
 * draws, opens the screen, presses keys and moves the clock by hand, then compares what the board
 * recorded, what was played, what was saved and which screens are on the stack. Store contents and
 * draws have to be in place before the screen opens, because its setup already deals the first
 * word. Screen changes take effect only once the navigator processes its pending requests.
 */
#include "RecordingBoard.h"
#include "StoreContents.h"
#include "TestServices.h"
#include "framework/ScreenNames.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"
#include "views/board/GameScreenBase.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

// Serves both as the data handed to the game screen and as the source of the store keys, so the
// entries a test writes are the ones the screen reads.
const QString category = QStringLiteral("Tiere");

// A category screen in miniature: the list-based pick and the fills that the
// category screens make, with what the tests look at made public.
class ListRoundScreen final : public GameScreenBase
{
public:
    using GameScreenBase::arr3;
    using GameScreenBase::checkAllNumber;
    using GameScreenBase::countMistakes;
    using GameScreenBase::GameScreenBase;
    using GameScreenBase::gewonneneRunden;
    using GameScreenBase::zeit;
    using GameScreenBase::zufall;

    int roundsLost = 0;
    int timesLeft = 0;
    int noWordReports = 0;

    // The order matters: the keys come first because the deck is loaded through them, and the deck
    // must hold its words before createZufallsZahl() deals from it. A missing or malformed word
    // list becomes an empty one, which ends in onNoWordToDeal() instead of a row on the board.
    void setUp() override
    {
        uebersetzungGlobals1 = StoreKey::wordList(uebersetzungDataPrevView);
        uebersetzungGlobals2 = StoreKey::record(uebersetzungDataPrevView);
        uebersetzungGlobals3 = StoreKey::usedWords(uebersetzungDataPrevView);
        const TextList words = store().read(uebersetzungGlobals1).list();
        deck().useWords(words ? *words : QStringList(), uebersetzungGlobals3);
        startStopwatch();
        createZufallsZahl();
    }

protected:
    void selectWord(int index) override { selectWordFromList(index); }
    // The win is counted and the board cleared before the next deal, since the deal may build the
    // new row immediately and a later reset would wipe it.
    void onWordSolved() override
    {
        ++gewonneneRunden;
        resetForNextWord();
        createZufallsZahl();
    }
    // Stores the solved count at position 1 of the result at the moment of the loss, before the
    // reveal pause has run out.
    void onRoundLost() override
    {
        ++roundsLost;
        setResultElement(1, gewonneneRunden);
    }
    // Appends the record key as the third element, giving the lost screen seconds, solved words
    // and key in that order, for example 2, 0 and the key after a loss without a solved word.
    void loadVerlorenView() override
    {
        arr3.append(uebersetzungGlobals2);
        leaveFor(ScreenName::lost, arr3);
    }
    // Counts the calls so that a test can prove that two back actions leave the game just once.
    // The hand-over to the lost screen goes through leaveFor() and does not count here.
    QString onLeaveGame() override
    {
        ++timesLeft;
        return ScreenName::chooseGame;
    }
    void onNoWordToDeal() override { ++noWordReports; }
};

// Stands in for the screens around the game, which only need to exist as navigation targets.
class PlainScreen : public Screen
{
public:
    using Screen::Screen;
};

// Everything a game screen reaches, with the store in a temporary folder and the clock in hand.
struct Rig : TestServices
{
    // Neither pointer owns its object: the board belongs to the game screen, and the screen comes
    // from the navigator. Both are null until open() has run.
    RecordingBoard *board = nullptr;
    ListRoundScreen *screen = nullptr;

    Rig() : TestServices(false)
    {
        for (const QString &name : {ScreenName::home, ScreenName::chooseGame, ScreenName::lost})
            navigator.registerScreen<PlainScreen>(name, QUrl());
        // The factory captures this, so the rig has to stay at one address; the fixture keeps it
        // behind a unique_ptr. The raw board pointer is taken before ownership moves into the
        // screen, as the unique_ptr is empty afterwards.
        navigator.registerScreen(ScreenName::gameView, QUrl(), [this](Services &s, const QVariant &data) {
            auto recording = std::make_unique<RecordingBoard>();
            board = recording.get();
            return std::make_unique<ListRoundScreen>(s, data, std::move(recording));
        });
        // Sound is on by default, so a test expecting silence proves that nothing was triggered,
        // not merely that the sound was muted.
        store.write(StoreKey::soundOn, StoreKey::soundOnValue);
        // Home forms the bottom of the stack, which is why the expected stacks in the tests begin
        // with it.
        navigator.push(ScreenName::home);
        navigator.processPending();
    }

    // Opens the game screen on these words, with the draws lined up.
    void open(const QStringList &words, const QList<double> &draws = {})
    {
        store.write(StoreKey::wordList(category), makeTextList(words));
        random.upcoming.assign(draws.begin(), draws.end());
        navigator.push(ScreenName::gameView, category);
        navigator.processPending();
        // The cast yields null if some other screen is on top, so screen is usable only when the
        // push really opened the game.
        screen = dynamic_cast<ListRoundScreen *>(navigator.currentScreen());
    }
    // Presses the keys of the letters in turn.
    void press(const QString &letters)
    {
        for (const QChar letter : letters)
            screen->pressKey(QString(letter));
    }
    // Timers run first and the navigator second, so a screen change requested by a timer is
    // complete on return. Tests that want the request left pending advance the scheduler directly.
    void advance(std::chrono::milliseconds by)
    {
        scheduler.advance(by);
        navigator.processPending();
    }
    // Reads through storeOnDisk() rather than the live store, so the comparison covers what was
    // saved. The placeholder text keeps a missing list distinguishable from an empty one in a
    // failure message.
    QStringList usedWordsOnDisk()
    {
        const TextList list = storeOnDisk(store).read(StoreKey::usedWords(category)).list();
        return list ? *list : QStringList{QStringLiteral("(no list)")};
    }
};

// The draw that lands on position i of a list of n words.
double drawFor(int i, int n)
{
    return double(i) / n;
}

// Order and length both matter: "Katt", "Hund" and "Hest" sit at 0, 1 and 2, "Elg" at 7 with "Rev"
// after it, and the 16 entries allow lists just at and just past the reset point.
const QStringList animals = {"Katt", "Hund", "Hest",  "Ku",    "Gris", "Sau", "Geit",  "Elg",
                             "Rev",  "Ulv",  "Bjørn", "Gaupe", "Hare", "Mus", "Rotte", "Ugle"};

} // namespace

class RoundLogicTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;

private slots:
    // Qt Test calls this before every data row as well as every plain test, so no used words,
    // timers or recorded calls carry over.
    void init() { rig = std::make_unique<Rig>(); }
    void cleanup() { rig.reset(); }

    // No row completes its word, because solving it would reset the counters and deal again before
    // they could be compared. The shown text is lower case except for the first letter, which
    // turns into a capital when found.
    void lettersRevealEveryMatchingSlotFoldedAlike_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("revealed");
        QTest::addColumn<int>("mistakes");

        QTest::newRow("a repeated letter shows all its slots") << "Katt" << QStringList{"T"} << "nb_NO"
                                                               << "__tt" << 2 << 0;
        QTest::newRow("three at one press") << "ananas" << QStringList{"A"} << "nb_NO"
                                            << "A_a_a_" << 3 << 0;
        QTest::newRow("first letter in capitals once found") << "katt" << QStringList{"K"} << "nb_NO"
                                                             << "K___" << 1 << 0;
        QTest::newRow("first letter unseen until found") << "Katt" << QStringList{"A", "T"} << "nb_NO"
                                                         << "_att" << 3 << 0;
        QTest::newRow("Å and Æ") << "Blåbær" << QStringList{"Å", "Æ"} << "nb_NO"
                                 << "__å_æ_" << 2 << 0;
        QTest::newRow("stored capitals Æ and Ø") << "ÆRØ" << QStringList{"Æ", "Ø"} << "nb_NO"
                                                 << "Æ_ø" << 2 << 0;
        QTest::newRow("a miss adds a stage") << "Katt" << QStringList{"Q", "Z"} << "nb_NO"
                                             << "____" << 0 << 2;
        QTest::newRow("a key counts once per word") << "Katt" << QStringList{"T", "T", "Q", "Q"} << "nb_NO"
                                                    << "__tt" << 2 << 1;
        QTest::newRow("texts that are no key are ignored")
            << "Katt" << QStringList{"t", "TT", "", "1", "ß", "É"} << "nb_NO"
            << "____" << 0 << 0;
        QTest::newRow("the locale never changes the folding") << "Is" << QStringList{"I"} << "tr_TR"
                                                              << "I_" << 1 << 0;
    }
    void lettersRevealEveryMatchingSlotFoldedAlike()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, presses);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QFETCH(int, revealed);
        QFETCH(int, mistakes);

        // A default-constructed QLocale holds the current default. It is restored before the first
        // comparison because a failing QCOMPARE returns from the function, which would leave the
        // changed locale in place for later rows.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        rig->open({word});
        for (const QString &letter : presses)
            rig->screen->pressKey(letter);
        QLocale::setDefault(before);

        QCOMPARE(rig->board->shownWord(), shown);
        QCOMPARE(rig->screen->checkAllNumber, revealed);
        QCOMPARE(rig->screen->countMistakes, mistakes);
        QCOMPARE(rig->board->stage, mistakes);
        QCOMPARE(rig->board->rowsBuilt, 1);
        QVERIFY(rig->sounds.played.isEmpty());
    }

    void solvedWordPlaysTheWinSoundAndDealsTheNextAtOnce()
    {
        // With two words, 0.0 picks index 0, and 0.99 × 2 = 1.98 rounds to 2, which reads as the
        // last word, "Hund".
        rig->open({"Katt", "Hund"}, {0.0, 0.99});
        QCOMPARE(rig->board->row, QStringList({"k", "a", "t", "t"}));
        rig->press("KA");
        QCOMPARE(rig->board->shownWord(), QStringLiteral("Ka__"));
        QVERIFY(!rig->board->keyShown("A"));
        rig->press("T");

        QCOMPARE(rig->sounds.played, QList<GameSound>({GameSound::Win}));
        QCOMPARE(rig->screen->gewonneneRunden, 1);
        // Slots are numbered from 1, so the double t is 3 and 4. The sequence fixes the order:
        // both letters appear, then the board is cleared, then the new row is built.
        QCOMPARE(rig->board->calls.mid(rig->board->calls.size() - 4),
                 QStringList({"showSlot 3", "showSlot 4", "resetForNextWord", "buildWordRow hund"}));
        QCOMPARE(rig->board->shownWord(), QStringLiteral("____"));
        QVERIFY(rig->board->keyShown("A"));
        QCOMPARE(rig->screen->checkAllNumber, 0);
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "katt", "hund"}));
        rig->press("H"); // the next word is in play at once
        QCOMPARE(rig->board->shownWord(), QStringLiteral("H___"));
    }

    // The two rows differ only in whether K was found, since the reveal must keep the first letter
    // small if the player never found it.
    void tenthWrongLetterRevealsTheWordAndHandsOverAfter2500ms_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("revealed");
        QTest::newRow("first letter never found") << ""
                                                  << "katt";
        QTest::newRow("first letter found") << "K"
                                            << "Katt";
    }
    void tenthWrongLetterRevealsTheWordAndHandsOverAfter2500ms()
    {
        QFETCH(QString, found);
        QFETCH(QString, revealed);
        rig->open({"Katt"});
        // Nine misses, none of them in "Katt", stop one short of the loss, so the next press
        // checks the exact limit.
        rig->press(found + "BCDEFGHIJ");
        QCOMPARE(rig->board->stage, 9);
        QCOMPARE(rig->screen->roundsLost, 0);

        rig->press("L");
        QCOMPARE(rig->board->stage, 10);
        QCOMPARE(rig->screen->roundsLost, 1);
        QCOMPARE(rig->sounds.played, QList<GameSound>({GameSound::Lose}));
        QVERIFY(rig->board->allKeysHidden);
        // The loss shows all of the board's slots, not just the four that carry letters.
        QCOMPARE(rig->board->shownSlots.size(), BoardOperations::slotCount);
        QCOMPARE(rig->board->shownWord(), revealed);

        const auto calls = rig->board->calls;
        rig->press("MN"); // the keyboard is gone: nothing more counts
        QCOMPARE(rig->board->calls, calls);
        QCOMPARE(rig->screen->countMistakes, 10);

        // Stopping one millisecond early and then adding it pins the pause to exactly 2500 ms.
        rig->advance(2499ms);
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::home, ScreenName::gameView}));
        rig->advance(1ms);
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::home, ScreenName::lost}));
        // The stopwatch ran on through the reveal: two whole seconds, no word solved, the record's key.
        QCOMPARE(rig->navigator.currentScreen()->dataValue().toList(),
                 QVariantList({2, 0, StoreKey::record(category)}));
    }

    // Only the exact text "ja" turns sound on; case, a trailing space, another type or a missing
    // value all mean silence.
    void soundsPlayOnlyWhileSoundAnIsJa_data()
    {
        QTest::addColumn<StoreValue>("soundAn");
        QTest::addColumn<bool>("heard");
        QTest::newRow("ja") << StoreValue("ja") << true;
        QTest::newRow("nein") << StoreValue("nein") << false;
        QTest::newRow("Ja") << StoreValue("Ja") << false;
        QTest::newRow("ja and a space") << StoreValue("ja ") << false;
        QTest::newRow("a number") << StoreValue(1) << false;
        QTest::newRow("absent") << StoreValue() << false;
    }
    void soundsPlayOnlyWhileSoundAnIsJa()
    {
        QFETCH(StoreValue, soundAn);
        QFETCH(bool, heard);
        rig->open({"Ku"});
        rig->store.write(StoreKey::soundOn, soundAn); // read at the moment of each sound
        // Solving "Ku" should give the win sound and the ten misses on its second deal the lose
        // sound, so each row covers both.
        rig->press("KU");
        rig->advance(WordDeck::retryPause); // a one-word list deals it again after the pause
        rig->press("BCDEFGHIJL");
        QCOMPARE(rig->screen->roundsLost, 1);
        const QList<GameSound> expected = heard ? QList<GameSound>{GameSound::Win, GameSound::Lose}
                                                : QList<GameSound>{};
        QCOMPARE(rig->sounds.played, expected);
    }

    // The rounding gives words unequal shares: with four words the first is dealt for draws below
    // 0.125, while the last takes everything from 0.625 up, three times the share of a
    // middle-sized 0.125 step.
    void drawMapsToTheIndexRoundedHalfUp_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("dealt");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Four words: r × 4 rounded half-units upward; 4 reads as the last word.
        QTest::newRow("0") << 0.0 << 0 << "ape";
        // Multiplying by 4 is exact here and gives the largest double below 0.5. Adding 0.5 to
        // that rounds up to 1.0, so an implementation using floor(x + 0.5) would wrongly yield 1.
        QTest::newRow("just below 0.5") << std::nextafter(0.125, 0.0) << 0 << "ape";
        QTest::newRow("0.5 rounds up") << 0.125 << 1 << "bie";
        QTest::newRow("just below 1.5") << std::nextafter(0.375, 0.0) << 1 << "bie";
        QTest::newRow("1.5 rounds up") << 0.375 << 2 << "elg";
        QTest::newRow("2.5 rounds up") << 0.625 << 3 << "rev";
        QTest::newRow("just below 3.5") << std::nextafter(0.875, 0.0) << 3 << "rev";
        // The index itself stays 4, one past the last position; only the word lookup treats it as
        // the last entry. Code that uses zufall as a list index has to allow for this.
        QTest::newRow("3.5 rounds up to N") << 0.875 << 4 << "rev";
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 4 << "rev";
        QTest::newRow("a source below 0") << -0.3 << 0 << "ape";
        QTest::newRow("a source at 1") << 1.0 << 4 << "rev";
        QTest::newRow("a source far above 1") << 7.5 << 4 << "rev";
        // NaN fails every ordered comparison and converting it to int is undefined in C++, so it
        // needs handling before the conversion; the expected result is index 0.
        QTest::newRow("a source giving NaN") << nan << 0 << "ape";
    }
    void drawMapsToTheIndexRoundedHalfUp()
    {
        QFETCH(double, r);
        QFETCH(int, index);
        QFETCH(QString, dealt);
        rig->open({"Ape", "Bie", "Elg", "Rev"}, {r});
        QCOMPARE(rig->screen->zufall, index);
        QCOMPARE(rig->board->row.join(QString()), dealt);
    }

    // Whatever the store held, the saved list must begin with "nix". Readable entries are kept
    // behind it, and a value that is no list counts as empty.
    void usedWordListStartsWithTheMarkerAndIsSaved_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("first play") << StoreValue() << QStringList{"nix", "katt"};
        QTest::newRow("not a list") << StoreValue("tull") << QStringList{"nix", "katt"};
        QTest::newRow("an empty list") << StoreValue(makeTextList()) << QStringList{"nix", "katt"};
        QTest::newRow("a list that lost its marker")
            << StoreValue(makeTextList({"hund"})) << QStringList{"nix", "hund", "katt"};
        QTest::newRow("a list in use") << StoreValue(makeTextList({"nix", "hund"}))
                                       << QStringList{"nix", "hund", "katt"};
    }
    void usedWordListStartsWithTheMarkerAndIsSaved()
    {
        QFETCH(StoreValue, stored);
        QFETCH(QStringList, saved);
        rig->store.write(StoreKey::usedWords(category), stored);
        rig->open({"Katt", "Hund"}, {0.0});
        QCOMPARE(rig->board->row.join(QString()), QStringLiteral("katt"));
        QCOMPARE(rig->usedWordsOnDisk(), saved);
    }

    void usedWordHitNearTheEndEmptiesTheListAndDealsAfter800ms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("resets");
        QTest::addColumn<double>("thirdDraw"); // the one that reads "hest"
        // With "nix", "hund" and "katt" used the list is 3 long: it is emptied while 3 + 12 ≥ N.
        QTest::newRow("N = 15: at the reset point") << 15 << true << drawFor(2, 15);
        // Drawn again at once, among the 14 fresh words, which have 14½ shares of the draws
        // between them ("hest" is the first, "ugle" the last with 1½).
        QTest::newRow("N = 16: one word short of it") << 16 << false << 0.5 / 14.5;
    }
    void usedWordHitNearTheEndEmptiesTheListAndDealsAfter800ms()
    {
        QFETCH(int, count);
        QFETCH(bool, resets);
        QFETCH(double, thirdDraw);
        // One stored word plus the marker and the freshly dealt "katt" make the three entries on
        // which the reset sum depends: 3 + 12 = 15 reaches N = 15 but not N = 16.
        rig->store.write(StoreKey::usedWords(category), makeTextList({"nix", "hund"}));
        rig->open(animals.mid(0, count), {drawFor(0, count), drawFor(1, count), thirdDraw});
        rig->press("KAT"); // katt solved; the next draw lands on the used "hund"

        if (!resets) {
            QCOMPARE(rig->board->row.join(QString()), QStringLiteral("hest"));
            QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "hund", "katt", "hest"}));
            QCOMPARE(rig->scheduler.activeCount(), 1); // the stopwatch alone
            return;
        }
        // The emptied list is saved before the pause starts, so leaving during the pause would
        // already keep the new cycle.
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix"}));
        // In the pause the board keeps the old row, hidden, and keys are not taken.
        QCOMPARE(rig->board->rowsBuilt, 1);
        QCOMPARE(rig->board->calls.last(), QStringLiteral("resetForNextWord"));
        // E occurs in "hest", the word to come, so a press wrongly accepted during the pause would
        // be noticed; the same key works once the row is built.
        rig->press("E");
        QVERIFY(rig->board->keyShown("E"));
        QCOMPARE(rig->board->calls.last(), QStringLiteral("resetForNextWord"));
        QCOMPARE(rig->screen->countMistakes, 0);

        rig->advance(WordDeck::retryPause - 1ms);
        QCOMPARE(rig->board->rowsBuilt, 1);
        rig->advance(1ms);
        QCOMPARE(rig->board->calls.last(), QStringLiteral("buildWordRow hest"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "hest"}));
        rig->press("E");
        QCOMPARE(rig->board->shownWord(), QStringLiteral("_e__"));
    }

    void wordsReadingNixAreNeverDealt()
    {
        // "Nix" and "NIX" are the marker: each hit counts as a used word (here: the reset point).
        rig->open({"Nix", "Katt", "NIX"}, {0.0, 0.99, 0.4});
        QCOMPARE(rig->board->rowsBuilt, 0);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->board->rowsBuilt, 0);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->board->calls, QStringList({"buildWordRow katt"}));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "katt"}));
    }

    // Each list fails for a different reason: nothing in it, words of 11 letters or more, the
    // reserved marker, or characters without a key. All must end in one report instead of endless
    // redrawing.
    void listWithoutADealableWordIsReportedAndNeverHangs_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("only words of more than 10 letters") << QStringList{"Elefantunge", "Sommerfuglen"};
        QTest::newRow("only the marker, in any case") << QStringList{"nix", "NIX", "Nix"};
        QTest::newRow("the marker and a long word") << QStringList{"Nix", "Flodhesteunge"};
        QTest::newRow("nothing the keyboard can spell") << QStringList{"", "Lama-ull", "Café", "12"};
    }
    void listWithoutADealableWordIsReportedAndNeverHangs()
    {
        QFETCH(QStringList, words);
        rig->open(words);
        QVERIFY(rig->screen->noWordToDeal());
        QCOMPARE(rig->screen->noWordReports, 1);
        QCOMPARE(rig->board->rowsBuilt, 0);
        QCOMPARE(rig->scheduler.activeCount(), 1); // no retry pending: the stopwatch alone
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix"}));

        rig->press("AEIKNX");
        // Ten seconds is far longer than the retry pause, so a hidden retry would have shown up as
        // a board call or a second report.
        rig->advance(10s);
        QVERIFY(rig->board->calls.isEmpty());
        QCOMPARE(rig->screen->noWordReports, 1);
        rig->screen->backHanlder(); // the way out stays open
        rig->navigator.processPending();
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::home, ScreenName::chooseGame}));
    }

    void onlyUsedWordsLeftStartsTheCycleAgainFarFromTheResetPoint()
    {
        // 40 words of which only "Katt" fits the board: 2 + 12 < 40 would never reset.
        QStringList words(40, QStringLiteral("Elefantunger"));
        words[20] = QStringLiteral("Katt");
        rig->open(words,
                  {drawFor(3, 40), drawFor(7, 40), drawFor(20, 40), drawFor(5, 40), drawFor(20, 40), drawFor(20, 40)});
        QCOMPARE(rig->board->calls, QStringList({"buildWordRow katt"}));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "katt"})); // long words are never added

        // The only word that fits is now used, so the list is emptied although 2 + 12 = 14 is well
        // below 40. The usual pause still applies before it is dealt again.
        rig->press("KAT");
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix"}));
        QCOMPARE(rig->board->rowsBuilt, 1);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->board->calls.last(), QStringLiteral("buildWordRow katt"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "katt"}));
    }

    void stuckRandomSourceStillDealsTheNextFreshWord()
    {
        // Every draw lands on the used "elg" while plenty are fresh: the deal gives up drawing.
        rig->store.write(StoreKey::usedWords(category), makeTextList({"nix", "elg"}));
        // 0.4375 × 16 lands on position 7, "Elg". The used list has two entries and 2 + 12 = 14 is
        // below 16, so emptying it is no way out here, and the deal must reach "Rev" without a
        // pause.
        rig->random.fallback = drawFor(7, int(animals.size()));
        rig->open(animals);
        QCOMPARE(rig->board->calls, QStringList({"buildWordRow rev"}));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({"nix", "elg", "rev"}));
    }

    // Once a way out has been taken, later back actions must neither change the target nor call
    // onLeaveGame() again. Back still wins during the reveal pause, but not after the pause has
    // ended and the lost screen was requested.
    void theFirstWayOutIsTheOnlyOne_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("timesLeft");
        QTest::newRow("back button twice") << QStringList{"button", "button"} << ScreenName::chooseGame << 1;
        QTest::newRow("back button, then back key") << QStringList{"button", "key"} << ScreenName::chooseGame << 1;
        QTest::newRow("back key, then back button") << QStringList{"key", "button"} << ScreenName::chooseGame << 1;
        QTest::newRow("back key twice") << QStringList{"key", "key"} << ScreenName::chooseGame << 1;
        QTest::newRow("back during the reveal") << QStringList{"lose", "button"} << ScreenName::chooseGame << 1;
        QTest::newRow("back once the hand-over began")
            << QStringList{"lose", "wait", "button", "key"} << ScreenName::lost << 0;
    }
    void theFirstWayOutIsTheOnlyOne()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, next);
        QFETCH(int, timesLeft);
        rig->open({"Katt"});
        // All steps come before the navigator has carried out the first screen change.
        for (const QString &step : steps) {
            if (step == "button")
                rig->screen->backHanlder();
            else if (step == "key")
                rig->navigator.backKey();
            else if (step == "lose")
                rig->press("BCDEFGHIJL");
            else
                rig->scheduler.advance(GameScreenBase::revealPause);
        }
        // The word would be solvable with these keys, so unchanged calls show that a screen
        // waiting to be replaced takes no more input.
        const auto calls = rig->board->calls;
        rig->press("KAT");
        QCOMPARE(rig->board->calls, calls);
        rig->navigator.processPending();
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::home, next}));
        QCOMPARE(rig->screen->timesLeft, timesLeft);
    }

    void timersNeverActAfterTheScreenIsLeft_data()
    {
        QTest::addColumn<QString>("leftDuring");
        QTest::newRow("a word in play") << "play";
        QTest::newRow("the reveal pause") << "reveal";
        QTest::newRow("the pause before a fresh word") << "retry";
    }
    void timersNeverActAfterTheScreenIsLeft()
    {
        QFETCH(QString, leftDuring);
        rig->open({"Ku"});
        // One and a half seconds let the stopwatch tick once, so the later check for 1 shows both
        // that it was running and that it stopped.
        rig->advance(1500ms);
        if (leftDuring == "reveal")
            rig->press("BCDEFGHIJL");
        if (leftDuring == "retry")
            rig->press("KU"); // a one-word list: the next deal waits 800 ms
        rig->screen->backHanlder();
        rig->navigator.processPending();
        // Leaving has to cancel the stopwatch as well as a pending reveal or retry, whichever the
        // row set up.
        QCOMPARE(rig->scheduler.activeCount(), 0);

        const auto calls = rig->board->calls;
        rig->advance(10s);
        QCOMPARE(rig->screen->zeit, 1);
        QCOMPARE(rig->board->calls, calls);
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::home, ScreenName::chooseGame}));
    }
};

// The guiless main provides a QCoreApplication without a window system, which suffices because the
// board is a recording double. The .moc include is needed because the Q_OBJECT class is defined in
// a source file.
QTEST_GUILESS_MAIN(RoundLogicTest)
#include "tst_roundlogic.moc"

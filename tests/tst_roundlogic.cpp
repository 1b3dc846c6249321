#include "BoardWatch.h"
#include "GameKeyNames.h"
#include "ProbeScreen.h"
#include "StoreContents.h"
#include "TestServices.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/play/gameView.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// Serves both as the data handed to the game screen and as the source of the store keys, so the
// entries a test writes are the ones the screen reads.
const QString category = QStringLiteral("Tiere");

// The game screen of a built-in category, its board watched from the moment it is built,
// with its neighbours as probes, a store in a temporary folder and the clock in hand.
struct Rig : TestServices
{
    GameBoard *board = nullptr;
    std::unique_ptr<BoardWatch> watch;
    gameView *screen = nullptr;

    Rig() : TestServices(false)
    {
        for (const QString &name : {ScreenName::quibbet_esHomeView, ScreenName::chooseGame, ScreenName::VerlorenView})
            navigator.registerScreen<ProbeScreen>(name, QUrl());
        navigator.registerScreen(ScreenName::gameView, QUrl(), [this](Services &s, const QVariant &data) {
            auto game = std::make_unique<gameView>(s, data);
            board = &game->gameBoard();
            watch = std::make_unique<BoardWatch>(*board);
            return game;
        });
        store.write(StoreKey::soundOn, StoreKey::soundOnValue);
        navigator.push(ScreenName::quibbet_esHomeView);
        navigator.processPending();
    }

    // Opens the game screen on these words, with the draws its deals take lined up.
    void open(const QStringList &words, const QList<double> &draws)
    {
        store.write(StoreKey::wordList(category), makeTextList(words));
        random.upcoming.assign(draws.begin(), draws.end());
        navigator.push(ScreenName::gameView, category);
        navigator.processPending();
        screen = qobject_cast<gameView *>(navigator.currentScreen());
    }
    // Presses the keys of the letters in turn.
    void press(const QString &letters)
    {
        for (const QChar letter : letters)
            screen->pressKey(QString(letter));
    }
    void advance(std::chrono::milliseconds by)
    {
        scheduler.advance(by);
        navigator.processPending();
    }
    QStringList usedWordsOnDisk()
    {
        const TextList list = storeOnDisk(store).read(StoreKey::usedWords(category)).list();
        return list ? *list : QStringList{QStringLiteral("(no list)")};
    }
    qint64 onDisk(const QString &key) { return storeOnDisk(store).read(key).toWholeNumber().value_or(-1); }
};

// The draw that lands on position i of a list of n words.
double drawFor(int i, int n)
{
    return double(i) / n;
}

const QStringList animals = {u"Katt"_s, u"Hund"_s, u"Hest"_s,  u"Ku"_s,    u"Gris"_s, u"Sau"_s, u"Geit"_s,  u"Elg"_s,
                             u"Rev"_s,  u"Ulv"_s,  u"Bjørn"_s, u"Gaupe"_s, u"Hare"_s, u"Mus"_s, u"Rotte"_s, u"Ugle"_s};

} // namespace

// A round on the real category screen: what the player sees on the board, what the store
// keeps and what is heard, letter by letter and deal by deal.
class RoundLogicTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;

private slots:
    // Qt Test calls this before every data row as well as every plain test, so no used words,
    // timers or recorded calls carry over.
    void init() { rig = std::make_unique<Rig>(); }
    void cleanup() { rig.reset(); }

    void lettersRevealEveryMatchingSlotFoldedAlike_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("mistakes");

        QTest::newRow("a repeated letter shows all its slots")
            << u"Katt"_s << QStringList{u"T"_s} << u"nb_NO"_s << "__tt" << 0;
        QTest::newRow("three at one press") << u"ananas"_s << QStringList{u"A"_s} << u"nb_NO"_s << "A_a_a_" << 0;
        QTest::newRow("first letter in capitals once found")
            << u"katt"_s << QStringList{u"K"_s} << u"nb_NO"_s << "K___" << 0;
        QTest::newRow("first letter unseen until found")
            << u"Katt"_s << QStringList{u"A"_s, u"T"_s} << u"nb_NO"_s << "_att" << 0;
        QTest::newRow("Å and Æ") << u"Blåbær"_s << QStringList{u"Å"_s, u"Æ"_s} << u"nb_NO"_s << "__å_æ_" << 0;
        QTest::newRow("stored capitals Æ and Ø") << u"ÆRØ"_s << QStringList{u"Æ"_s, u"Ø"_s} << u"nb_NO"_s << "Æ_ø" << 0;
        QTest::newRow("a miss adds a stage") << u"Katt"_s << QStringList{u"Q"_s, u"Z"_s} << u"nb_NO"_s << "____" << 2;
        QTest::newRow("a key counts once per word")
            << u"Katt"_s << QStringList{u"T"_s, u"T"_s, u"Q"_s, u"Q"_s} << u"nb_NO"_s << "__tt" << 1;
        QTest::newRow("texts that are no key are ignored")
            << u"Katt"_s << QStringList{u"t"_s, u"TT"_s, u""_s, u"1"_s, u"ß"_s, u"É"_s} << u"nb_NO"_s << "____" << 0;
        QTest::newRow("the locale never changes the folding")
            << u"Is"_s << QStringList{u"I"_s} << u"tr_TR"_s << "I_" << 0;
    }
    void lettersRevealEveryMatchingSlotFoldedAlike()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, presses);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QFETCH(int, mistakes);

        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        rig->open({word}, {0.0});
        for (const QString &letter : presses)
            rig->screen->pressKey(letter);
        QLocale::setDefault(before);

        QCOMPARE(rig->watch->shownWord(), shown);
        QCOMPARE(rig->board->gallowsStage(), mistakes);
        QCOMPARE(rig->board->wrongCountText(), QStringLiteral("%1 av 10 feil").arg(mistakes));
        // Each key pressed on the board is gone from it; what is no key changes no key.
        QStringList pressedKeys;
        for (const QString &letter : presses)
            if (GameBoard::letters().contains(letter) && !pressedKeys.contains(letter))
                pressedKeys.append(letter);
        QCOMPARE(rig->watch->shownKeyCount(), GameBoard::keyCount - int(pressedKeys.size()));
        QCOMPARE(rig->watch->rowsBuilt, 1);
        QVERIFY(rig->sounds.played.isEmpty());
    }

    void solvedWordPlaysTheWinSoundAndDealsTheNextAtOnce()
    {
        rig->open({u"Katt"_s, u"Hund"_s}, {0.0, 0.99});
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("katt"));
        QCOMPARE(rig->board->categoryText(), QStringLiteral("Dyr"));
        QCOMPARE(rig->board->roundText(), QStringLiteral("Rund: 0"));
        QCOMPARE(rig->board->recordText(), QStringLiteral("Record: 0"));
        rig->press(u"KA"_s);
        QCOMPARE(rig->watch->shownWord(), QStringLiteral("Ka__"));
        QVERIFY(!rig->board->isKeyShown(u"A"_s));
        QVERIFY(rig->sounds.played.isEmpty());
        rig->press(u"T"_s);

        QCOMPARE(rig->sounds.played, QList<GameSound>({GameSound::Win}));
        QCOMPARE(rig->board->roundText(), QStringLiteral("Rund: 1"));
        // The next word is on the board at once, hidden, with every key back.
        QCOMPARE(rig->watch->rowsBuilt, 2);
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("hund"));
        QCOMPARE(rig->watch->shownWord(), QStringLiteral("____"));
        QCOMPARE(rig->watch->shownKeyCount(), GameBoard::keyCount);
        QCOMPARE(rig->board->gallowsStage(), 0);
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"katt"_s, u"hund"_s}));
        QCOMPARE(rig->onDisk(StoreKey::roundsWon), 1);
        QCOMPARE(rig->onDisk(StoreKey::record(category)), 1);
        rig->press(u"H"_s); // the next word is in play at once
        QCOMPARE(rig->watch->shownWord(), QStringLiteral("H___"));
    }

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
        rig->open({u"Katt"_s}, {0.0});
        rig->press(found + u"BCDEFGHIJ"_s);
        QCOMPARE(rig->board->gallowsStage(), 9);
        QVERIFY(rig->sounds.played.isEmpty());
        QCOMPARE(rig->onDisk(StoreKey::roundsLost), -1);

        rig->press(u"L"_s);
        QCOMPARE(rig->board->gallowsStage(), 10);
        QCOMPARE(rig->sounds.played, QList<GameSound>({GameSound::Lose}));
        QCOMPARE(rig->onDisk(StoreKey::roundsLost), 1);
        // The keyboard goes and the whole word shows, the letters not found marked.
        QCOMPARE(rig->watch->shownKeyCount(), 0);
        QCOMPARE(rig->watch->shownWord(), revealed);
        QCOMPARE(rig->board->slotMissed().mid(0, 4).count(true), 4 - found.size());

        const QString seen = rig->watch->seen();
        rig->press(u"MN"_s); // the keyboard is gone: nothing more counts
        QCOMPARE(rig->watch->seen(), seen);

        rig->advance(2499ms);
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::gameView}));
        rig->advance(1ms);
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::VerlorenView}));
        // The stopwatch ran on through the reveal: two whole seconds, no word solved, the record's key.
        QCOMPARE(rig->navigator.currentScreen()->dataValue().toList(),
                 QVariantList({2, 0, StoreKey::record(category)}));
    }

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
        // A one-word list: dealt, drawn again once solved (used: the cycle starts again) and
        // dealt again after the pause.
        rig->open({u"Ku"_s}, {0.0, 0.0, 0.0});
        rig->store.write(StoreKey::soundOn, soundAn); // read at the moment of each sound
        rig->press(u"KU"_s);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->watch->rowsBuilt, 2);
        rig->press(u"BCDEFGHIJL"_s);
        QCOMPARE(rig->onDisk(StoreKey::roundsLost), 1);
        const QList<GameSound> expected = heard ? QList<GameSound>{GameSound::Win, GameSound::Lose}
                                                : QList<GameSound>{};
        QCOMPARE(rig->sounds.played, expected);
    }

    void drawMapsToTheIndexRoundedHalfUp_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("dealt");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Four words: r × 4 rounded half-units upward; 4 reads as the last word.
        QTest::newRow("0") << 0.0 << "ape";
        QTest::newRow("just below 0.5") << std::nextafter(0.125, 0.0) << "ape";
        QTest::newRow("0.5 rounds up") << 0.125 << "bie";
        QTest::newRow("just below 1.5") << std::nextafter(0.375, 0.0) << "bie";
        QTest::newRow("1.5 rounds up") << 0.375 << "elg";
        QTest::newRow("2.5 rounds up") << 0.625 << "rev";
        QTest::newRow("just below 3.5") << std::nextafter(0.875, 0.0) << "rev";
        QTest::newRow("3.5 rounds up to N") << 0.875 << "rev";
        QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << "rev";
        QTest::newRow("a source below 0") << -0.3 << "ape";
        QTest::newRow("a source at 1") << 1.0 << "rev";
        QTest::newRow("a source far above 1") << 7.5 << "rev";
        QTest::newRow("a source giving NaN") << nan << "ape";
    }
    void drawMapsToTheIndexRoundedHalfUp()
    {
        QFETCH(double, r);
        QFETCH(QString, dealt);
        rig->open({u"Ape"_s, u"Bie"_s, u"Elg"_s, u"Rev"_s}, {r});
        QCOMPARE(rig->watch->dealtWord(), dealt);
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, dealt}));
    }

    void usedWordListStartsWithTheMarkerAndIsSaved_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("first play") << StoreValue() << QStringList{u"nix"_s, u"katt"_s};
        QTest::newRow("not a list") << StoreValue(u"tull"_s) << QStringList{u"nix"_s, u"katt"_s};
        QTest::newRow("an empty list") << StoreValue(makeTextList()) << QStringList{u"nix"_s, u"katt"_s};
        QTest::newRow("a list that lost its marker")
            << StoreValue(makeTextList({u"hund"_s})) << QStringList{u"nix"_s, u"hund"_s, u"katt"_s};
        QTest::newRow("a list in use") << StoreValue(makeTextList({u"nix"_s, u"hund"_s}))
                                       << QStringList{u"nix"_s, u"hund"_s, u"katt"_s};
    }
    void usedWordListStartsWithTheMarkerAndIsSaved()
    {
        QFETCH(StoreValue, stored);
        QFETCH(QStringList, saved);
        rig->store.write(StoreKey::usedWords(category), stored);
        rig->open({u"Katt"_s, u"Hund"_s}, {0.0});
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("katt"));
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
        rig->store.write(StoreKey::usedWords(category), makeTextList({u"nix"_s, u"hund"_s}));
        rig->open(animals.mid(0, count), {drawFor(0, count), drawFor(1, count), thirdDraw});
        rig->press(u"KAT"_s); // katt solved; the next draw lands on the used "hund"

        if (!resets) {
            QCOMPARE(rig->watch->dealtWord(), QStringLiteral("hest"));
            QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"hund"_s, u"katt"_s, u"hest"_s}));
            QCOMPARE(rig->scheduler.activeCount(), 1); // the stopwatch alone
            return;
        }
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s}));
        // In the pause the board keeps the old row, hidden, and keys are not taken.
        QCOMPARE(rig->watch->rowsBuilt, 1);
        QCOMPARE(rig->watch->shownWord(), QStringLiteral("____"));
        const QString seen = rig->watch->seen();
        rig->press(u"E"_s);
        QCOMPARE(rig->watch->seen(), seen);

        rig->advance(WordDeck::retryPause - 1ms);
        QCOMPARE(rig->watch->rowsBuilt, 1);
        rig->advance(1ms);
        QCOMPARE(rig->watch->rowsBuilt, 2);
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("hest"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"hest"_s}));
        rig->press(u"E"_s);
        QCOMPARE(rig->watch->shownWord(), QStringLiteral("_e__"));
    }

    void wordsReadingNixAreNeverDealt()
    {
        // "Nix" and "NIX" are the marker: each hit counts as a used word (here: the reset point).
        rig->open({u"Nix"_s, u"Katt"_s, u"NIX"_s}, {0.0, 0.99, 0.4});
        QCOMPARE(rig->watch->rowsBuilt, 0);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->watch->rowsBuilt, 0);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->watch->rowsBuilt, 1);
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("katt"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"katt"_s}));
    }

    void listWithoutADealableWordIsReportedAndNeverHangs_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("only words of more than 10 letters") << QStringList{u"Elefantunge"_s, u"Sommerfuglen"_s};
        QTest::newRow("only the marker, in any case") << QStringList{u"nix"_s, u"NIX"_s, u"Nix"_s};
        QTest::newRow("the marker and a long word") << QStringList{u"Nix"_s, u"Flodhesteunge"_s};
        QTest::newRow("nothing the keyboard can spell") << QStringList{u""_s, u"Lama-ull"_s, u"Café"_s, u"12"_s};
    }
    void listWithoutADealableWordIsReportedAndNeverHangs()
    {
        QFETCH(QStringList, words);
        rig->open(words, {}); // nothing to deal: nothing is drawn
        QVERIFY(rig->screen->noWordToDeal());
        QCOMPARE(rig->watch->rowsBuilt, 0);
        QCOMPARE(rig->scheduler.activeCount(), 0); // no retry pending, no stopwatch: the visit never began
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"(no list)"_s}));
        QCOMPARE(rig->onDisk(StoreKey::roundsPlayed), -1);

        const QString seen = rig->watch->seen();
        rig->press(u"AEIKNX"_s);
        rig->advance(10s);
        QCOMPARE(rig->watch->seen(), seen);
        QCOMPARE(rig->watch->rowsBuilt, 0);
        rig->screen->backHanlder(); // the way out stays open
        rig->navigator.processPending();
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::chooseGame}));
        QCOMPARE(rig->onDisk(StoreKey::roundsLost), -1);
    }

    void onlyUsedWordsLeftStartsTheCycleAgainFarFromTheResetPoint()
    {
        // 40 words of which only "Katt" fits the board: 2 + 12 < 40 would never reset. (Words
        // longer than the board would leave the list at opening; these stay in it.)
        QStringList words(40, QStringLiteral("Lama-ull"));
        words[20] = QStringLiteral("Katt");
        // A deal draws at most twice: a word it cannot deal, then one among those it can.
        rig->open(words, {drawFor(3, 40), drawFor(7, 40), drawFor(20, 40), drawFor(5, 40), drawFor(20, 40)});
        QCOMPARE(rig->watch->rowsBuilt, 1);
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("katt"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"katt"_s})); // long words are never added

        rig->press(u"KAT"_s);
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s}));
        QCOMPARE(rig->watch->rowsBuilt, 1);
        rig->advance(WordDeck::retryPause);
        QCOMPARE(rig->watch->rowsBuilt, 2);
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("katt"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"katt"_s}));
    }

    void stuckRandomSourceStillDealsTheNextFreshWord()
    {
        // Every draw lands on the used "elg" while plenty are fresh: the deal gives up drawing.
        rig->store.write(StoreKey::usedWords(category), makeTextList({u"nix"_s, u"elg"_s}));
        rig->random.fallback = drawFor(7, int(animals.size()));
        rig->open(animals, {});
        QCOMPARE(rig->watch->rowsBuilt, 1);
        QCOMPARE(rig->watch->dealtWord(), QStringLiteral("rev"));
        QCOMPARE(rig->usedWordsOnDisk(), QStringList({u"nix"_s, u"elg"_s, u"rev"_s}));
    }

    void theFirstWayOutIsTheOnlyOne_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("next");
        QTest::newRow("back button twice") << QStringList{u"button"_s, u"button"_s} << ScreenName::chooseGame;
        QTest::newRow("back button, then back key") << QStringList{u"button"_s, u"key"_s} << ScreenName::chooseGame;
        QTest::newRow("back key, then back button") << QStringList{u"key"_s, u"button"_s} << ScreenName::chooseGame;
        QTest::newRow("back key twice") << QStringList{u"key"_s, u"key"_s} << ScreenName::chooseGame;
        QTest::newRow("back during the reveal") << QStringList{u"lose"_s, u"button"_s} << ScreenName::chooseGame;
        QTest::newRow("back once the hand-over began")
            << QStringList{u"lose"_s, u"wait"_s, u"button"_s, u"key"_s} << ScreenName::VerlorenView;
    }
    void theFirstWayOutIsTheOnlyOne()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, next);
        rig->open({u"Katt"_s}, {0.0});
        // All steps come before the navigator has carried out the first screen change.
        for (const QString &step : steps) {
            if (step == u"button"_s)
                rig->screen->backHanlder();
            else if (step == u"key"_s)
                rig->navigator.backKey();
            else if (step == u"lose"_s)
                rig->press(u"BCDEFGHIJL"_s);
            else
                rig->scheduler.advance(GameScreenBase::revealPause);
        }
        const QString seen = rig->watch->seen();
        rig->press(u"KAT"_s);
        QCOMPARE(rig->watch->seen(), seen);
        rig->navigator.processPending();
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::quibbet_esHomeView, next}));
        // The word is counted lost once: by the tenth letter or by the first way out, never twice.
        QCOMPARE(rig->onDisk(StoreKey::roundsLost), 1);
        QCOMPARE(rig->onDisk(StoreKey::roundsPlayed), 1);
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
        // A one-word list: solved, it is drawn again and the cycle starts over after a pause.
        rig->open({u"Ku"_s}, leftDuring == u"retry"_s ? QList<double>{0.0, 0.0} : QList<double>{0.0});
        rig->advance(1500ms);
        if (leftDuring == u"reveal"_s)
            rig->press(u"BCDEFGHIJL"_s);
        if (leftDuring == u"retry"_s)
            rig->press(u"KU"_s); // a one-word list: the next deal waits 800 ms
        rig->screen->backHanlder();
        rig->navigator.processPending();
        QCOMPARE(rig->scheduler.activeCount(), 0);

        const QString seen = rig->watch->seen();
        const auto stored = storeContents(rig->store);
        rig->advance(10s);
        QCOMPARE(rig->watch->seen(), seen);
        QVERIFY(storeContents(rig->store) == stored);
        QCOMPARE(rig->navigator.stackNames(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::chooseGame}));
    }
};

// The guiless main provides a QCoreApplication without a window system, which suffices because the
// board is a recording double. The .moc include is needed because the Q_OBJECT class is defined in
// a source file.
QTEST_GUILESS_MAIN(RoundLogicTest)
#include "tst_roundlogic.moc"

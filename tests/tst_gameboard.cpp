/*
 * Checks the board without a window: word slots, letter keys, gallows clip, labels, arrow steps
 * and the text for screen readers. Each test builds a fresh board, makes the calls a round would
 * make and reads the state back, often with a signal spy to see that a call without effect stays
 * silent. Slots are numbered from 1 in calls but sit in lists that start at 0; keys are indexed
 * from 0. Time moves only when a test advances the scheduler, so the clip's frames can be checked
 * at exact moments.
 */
#include "Letters.h"
#include "ManualScheduler.h"
#include "framework/ScreenMetrics.h"
#include "views/board/GameBoard.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {
// Builds the expected flags for a whole row at once: 29 entries for the keys, 11 for the slots.
QList<bool> all(int count, bool value)
{
    return QList<bool>(count, value);
}

// The scheduler is declared first because members are constructed in that order and the board's
// constructor takes it. Swapped, the board would be given a scheduler that does not exist yet.
struct Board
{
    ManualScheduler scheduler;
    GameBoard board{scheduler};
};
} // namespace

// What the board shows as the round logic drives it, and the gallows clip's frames.
class GameBoardTest : public QObject
{
    Q_OBJECT

private slots:
    void freshBoardShowsAllKeysNoWordAndNoGallows()
    {
        Board b;
        // The order matters beyond looks: pictures, shown flags and arrow steps use the same
        // index, with Å, Æ and Ø at 26, 27 and 28.
        QCOMPARE(b.board.keyLetters(),
                 QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s,
                              u"K"_s, u"L"_s, u"M"_s, u"N"_s, u"O"_s, u"P"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s,
                              u"U"_s, u"V"_s, u"W"_s, u"X"_s, u"Y"_s, u"Z"_s, u"Å"_s, u"Æ"_s, u"Ø"_s}));
        QCOMPARE(b.board.keyShown(), all(29, true));
        QCOMPARE(b.board.slotShown(), all(11, false));
        QCOMPARE(b.board.dashCount(), 0);
        // No gallows at all differs from stage 0, which shows the clip with no part drawn. Both
        // read as 0 wrong letters.
        QVERIFY(!b.board.gallowsShown());
        QCOMPARE(b.board.wordRowText(), QString());
        QCOMPARE(b.board.wrongCountText(), QStringLiteral("0 av 10 feil"));
    }

    void everyKeyHasItsPicture()
    {
        Board b;
        const QStringList pictures = b.board.keyPictures();
        QCOMPARE(pictures.size(), 29);
        QCOMPARE(pictures.at(0), QStringLiteral("keys/buchstabeA"));
        QCOMPARE(pictures.at(26), QStringLiteral("keys/buchstabeAKreis"));
        QCOMPARE(pictures.at(27), QStringLiteral("keys/buchstabeAundE"));
        QCOMPARE(pictures.at(28), QStringLiteral("keys/buchstabeOdurchgestrichen"));
        // A picture missing from the resources would otherwise show up only as a blank key.
        for (const QString &picture : pictures)
            QVERIFY2(QFile::exists(QStringLiteral(":/assets/%1.svg").arg(picture)), qPrintable(picture));
    }

    void wordRowHoldsTheLettersHiddenAndLeavesKeysAndGallowsAlone_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("dashes");
        QTest::addColumn<QStringList>("texts");
        // The list of texts has 11 entries whatever the word's length; slots past its end hold
        // empty text.
        QTest::newRow("first word") << "" << u"hund"_s << 4 << QStringList{u"h"_s, u"u"_s, u"n"_s, u"d"_s, u""_s, u""_s,
                                                                           u""_s,  u""_s,  u""_s,  u""_s,  u""_s};
        QTest::newRow("ten letters leave wort11 empty")
            << "" << u"sjiraffene"_s << 10
            << QStringList{u"s"_s, u"j"_s, u"i"_s, u"r"_s, u"a"_s, u"f"_s, u"f"_s, u"e"_s, u"n"_s, u"e"_s, u""_s};
        QTest::newRow("shorter after longer leaves nothing behind")
            << "elefantene" << u"ål"_s << 2
            << QStringList{u"å"_s, u"l"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
        // The word has 13 letters. The row keeps "kjempelang" and drops the rest, so the eleventh
        // slot stays empty here too.
        QTest::newRow("a word too long for the board is cut at ten letters")
            << "" << u"kjempelangord"_s << 10
            << QStringList{u"k"_s, u"j"_s, u"e"_s, u"m"_s, u"p"_s, u"e"_s, u"l"_s, u"a"_s, u"n"_s, u"g"_s, u""_s};
    }
    void wordRowHoldsTheLettersHiddenAndLeavesKeysAndGallowsAlone()
    {
        QFETCH(QString, before);
        QFETCH(QString, word);
        QFETCH(int, dashes);
        QFETCH(QStringList, texts);
        Board b;
        if (!before.isEmpty()) {
            // Leaves a visible letter behind, so the row built below must hide its slots again as
            // well as replace their texts.
            b.board.buildWordRow(lettersOf(before));
            b.board.showSlot(1);
        }
        // Sets up a round in progress before the spies are attached; any signal they count then
        // comes from building the word row.
        b.board.showGallowsStage(3);
        b.board.hideKey(u"E"_s);
        QSignalSpy keys(&b.board, &GameBoard::keysChanged);
        QSignalSpy gallows(&b.board, &GameBoard::gallowsStageChanged);

        b.board.buildWordRow(lettersOf(word));
        QCOMPARE(b.board.dashCount(), dashes);
        QCOMPARE(b.board.slotTexts(), texts);
        QCOMPARE(b.board.slotShown(), all(11, false));
        // For four dashes this is "_ _ _ _", with a space between them and none at the end.
        QCOMPARE(b.board.wordRowText(), QStringList(dashes, u"_"_s).join(u' '));
        QCOMPARE(keys.size(), 0);
        QCOMPARE(gallows.size(), 0);
        QCOMPARE(b.board.gallowsStage(), 3);
        QVERIFY(!b.board.isKeyShown(u"E"_s));
    }

    void foundLettersShowInTheirSlotsAndTheFirstInCapitals()
    {
        Board b;
        b.board.buildWordRow(lettersOf(u"hund"_s));
        QSignalSpy slotChanges(&b.board, &GameBoard::slotsChanged);
        // Slot 4 is the last letter of "hund". The row text shows it as a capital D although the
        // slot itself keeps the small d.
        b.board.showSlot(4);
        QCOMPARE(b.board.wordRowText(), QStringLiteral("_ _ _ D"));
        b.board.showSlot(1);
        // Changes the slot's own text. The row text shows a capital H with or without this call.
        b.board.upperCaseFirstSlot();
        QCOMPARE(b.board.slotTexts().first(), QStringLiteral("H"));
        QCOMPARE(b.board.slotTexts().at(3), QStringLiteral("d")); // the others stay as dealt
        QCOMPARE(b.board.wordRowText(), QStringLiteral("H _ _ D"));
        // One change each for slot 4, slot 1 and the capital; building the row came before the
        // spy.
        QCOMPARE(slotChanges.size(), 3);

        // Out of range or already shown: nothing changes.
        b.board.showSlot(0);
        // There are 11 slots, so 12 is the first number past the end, as 0 is the last before the
        // start.
        b.board.showSlot(12);
        b.board.showSlot(4);
        b.board.upperCaseFirstSlot();
        QCOMPARE(slotChanges.size(), 3);
        QCOMPARE(b.board.slotShown(),
                 QList<bool>({true, false, false, true, false, false, false, false, false, false, false}));
    }

    void eachWrongLetterPlaysItsSegmentOfTheGallowsAndHoldsIt_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("held");
        // First frame of each stage's segment, with 96 as an end mark. A stage holds on the frame
        // before the next start: stage 1 runs from 1 to 9 and stage 10 from 86 to 95.
        const int starts[] = {1, 10, 18, 28, 38, 47, 57, 67, 77, 86, 96};
        for (int k = 1; k <= 10; ++k)
            QTest::addRow("stage %d", k) << k << starts[k - 1] << starts[k] - 1;
    }
    void eachWrongLetterPlaysItsSegmentOfTheGallowsAndHoldsIt()
    {
        QFETCH(int, stage);
        QFETCH(int, start);
        QFETCH(int, held);
        Board b;
        GallowsClip &clip = *b.board.gallows();
        b.board.showGallowsStage(stage);
        QVERIFY(b.board.gallowsShown());
        QCOMPARE(b.board.gallowsStage(), stage);
        QCOMPARE(b.board.wrongCountText(), QStringLiteral("%1 av 10 feil").arg(stage));
        QCOMPARE(clip.frame(), start);
        QVERIFY(clip.playing());
        QCOMPARE(clip.partProgress().at(stage - 1), 0.0); // the new part starts from nothing

        // 24 frames a second: the segment plays through, then holds by itself.
        const auto length = std::chrono::milliseconds((held - start) * 1000 / 24);
        // Stage 1 covers 8 frames, which gives 333 ms. After 313 ms the clip is at about frame
        // 8.5, still short of 9. The 20 ms margin is under half a frame, so the range below is
        // narrow enough to catch a wrong speed.
        b.scheduler.advance(length - 20ms);
        QVERIFY(clip.playing());
        QVERIFY(clip.frame() >= held - 1 && clip.frame() < held);
        // Takes the clock 20 ms past the end, so the clip must stop exactly on the held frame and
        // not run into the next segment.
        b.scheduler.advance(40ms);
        QVERIFY(!clip.playing());
        QCOMPARE(clip.frame(), held);
        b.scheduler.advance(5s);
        QCOMPARE(clip.frame(), held);
        // A finished segment must leave no timer behind, or the board would go on waking up while
        // nothing moves.
        QCOMPARE(b.scheduler.activeCount(), 0);

        const QList<qreal> progress = clip.partProgress();
        // Parts up to the current stage are fully drawn and later ones not begun, so a segment
        // never shows a part too early.
        for (int part = 1; part <= 10; ++part)
            QCOMPARE(progress.at(part - 1), part <= stage ? 1.0 : 0.0);
        // The drawing is complete only when the tenth segment has ended.
        QCOMPARE(clip.complete(), stage == 10);
    }

    void stageZeroHoldsTheStillOfAFreshWord()
    {
        Board b;
        GallowsClip &clip = *b.board.gallows();
        b.board.showGallowsStage(4);
        // Stage 4 runs from frame 28 to 37 and takes 375 ms, so at 100 ms it is still being drawn.
        b.scheduler.advance(100ms); // mid-stroke
        QVERIFY(clip.playing());
        b.board.showGallowsStage(0);
        QVERIFY(b.board.gallowsShown());
        QCOMPARE(clip.frame(), 96);
        QVERIFY(!clip.playing());
        // If the interrupted stroke were still running, it would move the clip off the still
        // during these five seconds.
        b.scheduler.advance(5s);
        QCOMPARE(clip.frame(), 96);
        QCOMPARE(clip.partProgress(), QList<qreal>(10, 0.0)); // the hill alone
        QVERIFY(!clip.complete());
    }

    void aWrongLetterDuringAStrokeFinishesThePreviousParts()
    {
        Board b;
        GallowsClip &clip = *b.board.gallows();
        b.board.showGallowsStage(1);
        b.scheduler.advance(50ms);
        // Only 50 ms of the first stroke's 333 ms have passed. The clip jumps to frame 10, and
        // part 1 must count as finished, not stay half drawn.
        b.board.showGallowsStage(2);
        QCOMPARE(clip.frame(), 10);
        QCOMPARE(clip.partProgress().at(0), 1.0);
        b.scheduler.advance(1s);
        QCOMPARE(clip.frame(), 17);
    }

    void stagesOutOfRangeChangeNothing()
    {
        Board b;
        QSignalSpy gallows(&b.board, &GameBoard::gallowsStageChanged);
        // The valid stages are 0 to 10, so these are the nearest values outside. Neither may bring
        // up the gallows, which a fresh board does not show.
        b.board.showGallowsStage(-1);
        b.board.showGallowsStage(11);
        QCOMPARE(gallows.size(), 0);
        QVERIFY(!b.board.gallowsShown());
    }

    void hidingAKeyHidesOnlyThatKey_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("index");
        QTest::newRow("A") << "A" << 0;
        QTest::newRow("G") << "G" << 6;
        QTest::newRow("Z") << "Z" << 25;
        QTest::newRow("Å") << "Å" << 26;
        QTest::newRow("Æ") << "Æ" << 27;
        QTest::newRow("Ø") << "Ø" << 28;
        // Letters are matched without regard to case, so a letter taken straight from a word hides
        // the right key.
        QTest::newRow("lower case ø") << "ø" << 28;
    }
    void hidingAKeyHidesOnlyThatKey()
    {
        QFETCH(QString, letter);
        QFETCH(int, index);
        Board b;
        b.board.hideKey(letter);
        QList<bool> expected = all(29, true);
        expected[index] = false;
        QCOMPARE(b.board.keyShown(), expected);
    }

    void unknownKeysAreIgnored()
    {
        Board b;
        QSignalSpy keys(&b.board, &GameBoard::keysChanged);
        // "AB" must not hide A or B: the whole text has to name one key.
        for (const QString &letter : {u""_s, u"1"_s, u"ß"_s, u"AB"_s, u" "_s})
            b.board.hideKey(letter);
        QCOMPARE(keys.size(), 0);
        QCOMPARE(b.board.keyShown(), all(29, true));
    }

    void resetHidesTheSlotsShowsTheKeysAndHoldsStageZero()
    {
        Board b;
        b.board.buildWordRow(lettersOf(u"katt"_s));
        b.board.showSlot(2);
        b.board.hideKey(u"A"_s);
        b.board.hideKey(u"Ø"_s);
        b.board.showGallowsStage(5);
        // Clears what belongs to the finished word but keeps its letters and dashes, so the caller
        // still has to build the next row.
        b.board.resetForNextWord();
        QCOMPARE(b.board.slotShown(), all(11, false));
        QCOMPARE(b.board.keyShown(), all(29, true));
        QCOMPARE(b.board.gallowsStage(), 0);
        QCOMPARE(b.board.gallows()->frame(), 96);
        QVERIFY(!b.board.gallows()->playing());
        QCOMPARE(b.board.dashCount(), 4); // the word row stays until the next one is built
        QCOMPARE(b.board.wrongCountText(), QStringLiteral("0 av 10 feil"));
    }

    void revealShowsTheWholeWordAndHidesTheKeyboard()
    {
        Board b;
        b.board.buildWordRow(lettersOf(u"sjiraffene"_s));
        // One letter is found before the reveal, to tell found letters from missed ones below.
        b.board.showSlot(2);
        b.board.reveal();
        QCOMPARE(b.board.keyShown(), all(29, false));
        // Every slot counts as shown, even the empty eleventh, which has no text to display.
        QCOMPARE(b.board.slotShown(), all(11, true));
        QCOMPARE(b.board.slotTexts().last(), QString());            // wort11 shows nothing
        QCOMPARE(b.board.slotTexts().first(), QStringLiteral("s")); // an unfound first letter stays small
        QCOMPARE(b.board.wordRowText(), QStringLiteral("S J I R A F F E N E"));
        // Only the letters the player had not found are told apart; the empty wort11 is not one.
        QList<bool> missed = all(11, true);
        // Index 1 is slot 2, found by the player; index 10 is the empty eleventh slot.
        missed[1] = false;
        missed[10] = false;
        QCOMPARE(b.board.slotMissed(), missed);
        // By now each slot is shown. A second reveal that worked out the missed letters anew from
        // the shown flags would lose them, so the marks must survive it.
        b.board.reveal();
        QCOMPARE(b.board.slotMissed(), missed);

        b.board.resetForNextWord();
        QCOMPARE(b.board.slotMissed(), all(11, false));
        // The reset kept "sjiraffene" in the row, so this second reveal marks missed letters
        // again. That way the check after the new row proves that building it clears the marks by
        // itself, without a reset.
        b.board.showSlot(1);
        b.board.reveal();
        b.board.buildWordRow(lettersOf(u"ku"_s));
        QCOMPARE(b.board.slotMissed(), all(11, false));
    }

    // An empty expected text means that the typed character presses no key. Shift is allowed
    // because capitals need it; Ctrl and Alt are not, so shortcuts do not play a letter.
    void typedCharacterPressesItsKeyOnlyWhileTheKeyIsShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("h") << "h" << 0 << "H";
        QTest::newRow("H with shift") << "H" << int(Qt::ShiftModifier) << "H";
        QTest::newRow("ø") << "ø" << 0 << "Ø";
        QTest::newRow("Æ") << "Æ" << int(Qt::ShiftModifier) << "Æ";
        QTest::newRow("å") << "å" << 0 << "Å";
        QTest::newRow("an already pressed key") << "e" << 0 << "";
        QTest::newRow("a digit") << "1" << 0 << "";
        QTest::newRow("no text") << "" << 0 << "";
        QTest::newRow("escape") << "\x1b" << 0 << "";
        QTest::newRow("ctrl+h") << "h" << int(Qt::ControlModifier) << "";
        QTest::newRow("alt+a") << "a" << int(Qt::AltModifier) << "";
        QTest::newRow("two letters at once") << "ab" << 0 << "";
    }
    void typedCharacterPressesItsKeyOnlyWhileTheKeyIsShown()
    {
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        Board b;
        // Makes E the already pressed key of the row "e", which must give nothing.
        b.board.hideKey(u"E"_s);
        QCOMPARE(b.board.letterForKeyText(text, modifiers), expected);
    }

    void noKeyIsTypedDuringTheReveal()
    {
        Board b;
        b.board.reveal();
        // The reveal has hidden the keys, so the same rule as for a single pressed key blocks the
        // whole alphabet.
        for (const QString &letter : GameBoard::letters())
            QCOMPARE(b.board.letterForKeyText(letter.toLower()), QString());
    }

    void labelsChangeOnlyWhenTheirTextDoes()
    {
        Board b;
        QSignalSpy category(&b.board, &GameBoard::categoryTextChanged);
        QSignalSpy round(&b.board, &GameBoard::roundTextChanged);
        QSignalSpy record(&b.board, &GameBoard::recordTextChanged);
        b.board.setCategoryText(u"Dyr"_s);
        // Setting the same text again must not signal; the counts below would be 2 otherwise.
        b.board.setCategoryText(u"Dyr"_s);
        b.board.setRoundText(u"Rund: 1"_s);
        b.board.setRecordText(u"Rekord: 4"_s);
        b.board.setRecordText(u"Rekord: 4"_s);
        QCOMPARE(category.size(), 1);
        QCOMPARE(round.size(), 1);
        QCOMPARE(record.size(), 1);
        QCOMPARE(b.board.categoryText(), QStringLiteral("Dyr"));
        QCOMPARE(b.board.roundText(), QStringLiteral("Rund: 1"));
        QCOMPARE(b.board.recordText(), QStringLiteral("Rekord: 4"));
    }

    // The arrows over the keyboard's rows (A–F, G–L, M–R, S–X, Y Z Å Æ Ø), past hidden keys.
    void arrowsStepOverTheKeyGridPastHiddenKeys_data()
    {
        // Rows hold six keys, so a key's row is its index divided by 6 and its column the
        // remainder; the last row has five. Sideways steps run on across row ends, while steps up
        // and down stop at the top and bottom rows.
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("rowStep");
        QTest::addColumn<int>("columnStep");
        QTest::addColumn<QString>("to"); // "" for no key that way
        QTest::newRow("right") << QStringList{} << "A" << 0 << 1 << "B";
        QTest::newRow("right past the row's end") << QStringList{} << "F" << 0 << 1 << "G";
        QTest::newRow("left past the row's start") << QStringList{} << "G" << 0 << -1 << "F";
        QTest::newRow("left at the first key") << QStringList{} << "A" << 0 << -1 << "";
        QTest::newRow("right at the last key") << QStringList{} << "Ø" << 0 << 1 << "";
        QTest::newRow("right past hidden keys") << QStringList{u"B"_s, u"C"_s} << u"A"_s << 0 << 1 << u"D"_s;
        QTest::newRow("right with all after hidden")
            << QStringList{u"Y"_s, u"Z"_s, u"Å"_s, u"Æ"_s, u"Ø"_s} << u"X"_s << 0 << 1 << u""_s;
        QTest::newRow("down") << QStringList{} << "B" << 1 << 0 << "H";
        QTest::newRow("up") << QStringList{} << "H" << -1 << 0 << "B";
        QTest::newRow("up from the top row") << QStringList{} << "C" << -1 << 0 << "";
        QTest::newRow("down from the bottom row") << QStringList{} << "Z" << 1 << 0 << "";
        // X is index 23, in column 5. The row below ends at column 4, so the nearest key there is
        // Ø, index 28.
        QTest::newRow("down into the short row's last key") << QStringList{} << "X" << 1 << 0 << "Ø";
        QTest::newRow("down to the nearest shown key") << QStringList{u"H"_s} << u"B"_s << 1 << 0 << u"G"_s;
        // C is in column 2 and the key below it is hidden. H in column 1 and J in column 3 are
        // equally near, and the left one wins.
        QTest::newRow("down, a tie goes left") << QStringList{u"I"_s} << u"C"_s << 1 << 0 << u"H"_s;
        // The whole second row is hidden, so the search goes on to the third and lands on O, again
        // in column 2.
        QTest::newRow("down past a row with nothing shown")
            << QStringList{u"G"_s, u"H"_s, u"I"_s, u"J"_s, u"K"_s, u"L"_s} << u"C"_s << 1 << 0 << u"O"_s;
        // The starting key need not be shown, so an arrow still works after the focused key has
        // been pressed.
        QTest::newRow("from a hidden key") << QStringList{u"A"_s} << u"A"_s << 0 << 1 << u"B"_s;
    }
    void arrowsStepOverTheKeyGridPastHiddenKeys()
    {
        QFETCH(QStringList, hidden);
        QFETCH(QString, from);
        QFETCH(int, rowStep);
        QFETCH(int, columnStep);
        QFETCH(QString, to);
        Board b;
        for (const QString &letter : std::as_const(hidden))
            b.board.hideKey(letter);
        // keyToward() works with indexes and gives a negative number when no key lies that way;
        // the rows write that as an empty text.
        const int next = b.board.keyToward(int(GameBoard::letters().indexOf(from)), rowStep, columnStep);
        QCOMPARE(next < 0 ? QString() : GameBoard::letters().at(next), to);
    }

    void aHiddenKeyHandsTheFocusToItsNeighbour_data()
    {
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The order of choice: the key itself if shown, then the next shown key after it, and only
        // then the nearest one before it.
        QTest::newRow("shown keeps it") << QStringList{u"B"_s} << u"A"_s << "A";
        QTest::newRow("the next key") << QStringList{u"A"_s} << u"A"_s << "B";
        QTest::newRow("past hidden ones") << QStringList{u"D"_s, u"E"_s, u"F"_s} << u"D"_s << "G";
        QTest::newRow("the last key: the one before") << QStringList{u"Ø"_s} << u"Ø"_s << "Æ";
        // From Æ the only key after it is hidden and so is Å before it, which leaves Z.
        QTest::newRow("the end hidden: back past them") << QStringList{u"Å"_s, u"Æ"_s, u"Ø"_s} << u"Æ"_s << "Z";
        QTest::newRow("nothing shown") << GameBoard::letters() << "M"
                                       << "";
    }
    void aHiddenKeyHandsTheFocusToItsNeighbour()
    {
        QFETCH(QStringList, hidden);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Board b;
        for (const QString &letter : std::as_const(hidden))
            b.board.hideKey(letter);
        const int next = b.board.keyBeside(int(GameBoard::letters().indexOf(from)));
        QCOMPARE(next < 0 ? QString() : GameBoard::letters().at(next), to);
        // Focus has nowhere to go exactly when no key is shown, so both answers must agree in each
        // row.
        QCOMPARE(b.board.anyKeyShown(), !to.isEmpty());
        // One index below the first key and one above the last. Both calls must answer -1 and not
        // read outside the key list.
        QCOMPARE(b.board.keyToward(-1, 0, 1), -1);
        QCOMPARE(b.board.keyBeside(GameBoard::keyCount), -1);
    }

    // What a screen reader hears after each press: once per press, however many slots it shows.
    void spokenStateChangesOncePerPressAndTellsSolvedAndLostWords()
    {
        Board b;
        QSignalSpy spoken(&b.board, &GameBoard::spokenStateChanged);
        b.board.buildWordRow({u"k"_s, u"a"_s, u"t"_s, u"t"_s});
        b.board.showGallowsStage(0);
        QCOMPARE(spoken.size(), 0); // told only when the deal is done
        // Changes to slots, keys and gallows only collect; announce() turns them into one spoken
        // text. It must come last, or the reader would hear a half-finished state.
        b.board.announce();
        QCOMPARE(b.board.spokenState(), QStringLiteral("_ _ _ _, 0 av 10 feil"));
        // Nothing has changed since the last call, so the signal count stays at 1 and the reader
        // does not repeat itself.
        b.board.announce();
        QCOMPARE(spoken.size(), 1);
        // Two slots of one letter, one change.
        b.board.hideKey(u"T"_s);
        b.board.showSlot(3);
        // The second T of "katt". Signalling from showSlot() would make this one press speak
        // twice.
        b.board.showSlot(4);
        b.board.announce();
        QCOMPARE(spoken.size(), 2);
        QCOMPARE(b.board.spokenState(), QStringLiteral("_ _ T T, 0 av 10 feil"));
        b.board.hideKey(u"B"_s);
        b.board.showGallowsStage(1);
        b.board.announce();
        QCOMPARE(b.board.spokenState(), QStringLiteral("_ _ T T, 1 av 10 feil"));
        // Solved: the word is told with the next one's row, until the next key.
        b.board.hideKey(u"K"_s);
        b.board.showSlot(1);
        b.board.upperCaseFirstSlot();
        b.board.hideKey(u"A"_s);
        b.board.showSlot(2);
        // The board has to remember the solved word here, since the row built next replaces its
        // letters before anything is announced.
        b.board.resetForNextWord();
        b.board.buildWordRow({u"h"_s, u"u"_s, u"n"_s, u"d"_s});
        b.board.announce();
        QCOMPARE(b.board.spokenState(), QStringLiteral("Løst: KATT. _ _ _ _, 0 av 10 feil"));
        // The next key press ends the "Løst" part, so the solved word is not told again with each
        // letter of the new one.
        b.board.hideKey(u"U"_s);
        b.board.showSlot(2);
        b.board.announce();
        QCOMPARE(b.board.spokenState(), QStringLiteral("_ U _ _, 0 av 10 feil"));
        // Lost: the whole word.
        b.board.showGallowsStage(10);
        // Once revealed, the spoken text names the word itself instead of the row, although U had
        // been found.
        b.board.reveal();
        b.board.announce();
        QCOMPARE(b.board.spokenState(), QStringLiteral("Ordet var HUND, 10 av 10 feil"));
    }
};

// The board needs no window, so the test runs with a plain core application and no display.
QTEST_GUILESS_MAIN(GameBoardTest)
#include "tst_gameboard.moc"

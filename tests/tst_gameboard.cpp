/*
 * Drives a GameBoard the way a round would and compares the keys, slots, gallows frames and spoken
 * texts it reports with expected values. Time moves only when a test advances the manual
 * scheduler, so the gallows animation can be stopped at a chosen moment without waiting. The
 * helpers press and playOn stand in for the round logic: they decide hit or miss and tell the
 * board what to show. Tests create their own board, and signal spies are attached after the setup
 * steps so that only later changes are counted.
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
QList<bool> all(int count, bool value)
{
    // The parentheses matter: braces would prefer the initializer-list constructor, which takes
    // the elements themselves instead of a count and a value.
    return QList<bool>(count, value);
}

struct Board
{
    // Must stay declared before the board: members are built in this order and destroyed in
    // reverse, so the scheduler exists when the board is constructed from it and outlives it.
    ManualScheduler scheduler;
    GameBoard board{scheduler};
};

// One key pressed as the round presses it: the key goes, a letter of the word shows its
// places, another adds a stage, the tenth reveals the word.
void press(GameBoard &board, const QString &word, const QString &letter)
{
    // Expects one non-empty letter in either case and a word in lower case. Whether the letter was
    // tried before is not checked, so pressing the same wrong letter twice costs two stages.
    board.hideKey(letter);
    bool hit = false;
    for (int i = 0; i < word.size(); ++i) {
        // No break after a match, because a letter may occur more than once: T in "katt" matches
        // at i = 2 and i = 3 and shows slots 3 and 4.
        if (word.at(i) != letter.toLower().at(0))
            continue;
        hit = true;
        // Slots are numbered from 1, while the string index starts at 0.
        board.showSlot(i + 1);
        // Only the word's first letter is turned into a capital, and only when it has been found;
        // a lost word therefore keeps a small first letter in its slot.
        if (i == 0)
            board.upperCaseFirstSlot();
    }
    if (hit)
        return;
    // The board's own stage serves as the count of wrong letters, so this helper keeps no state
    // between calls.
    board.showGallowsStage(board.gallowsStage() + 1);
    if (board.gallowsStage() == GameBoard::lastStage)
        board.reveal();
}

// A word dealt (unless it is on the board already) and its keys pressed one after another.
void playOn(GameBoard &board, const QString &word, const QString &keys, bool deal = true)
{
    // Skipped when a test has already dealt the word and perhaps had it announced; dealing again
    // would count as a new word.
    if (deal)
        board.buildWordRow(lettersOf(word));
    // Each character of the string is one key press, so "TB" presses T and then B.
    for (const QChar key : keys)
        press(board, word, QString(key));
}
} // namespace

// What the board shows as the round logic drives it, and the gallows clip's frames.
class GameBoardTest : public QObject
{
    Q_OBJECT

private slots:
    void freshBoardShowsAllKeysNoWordAndNoGallows()
    {
        Board b;
        QCOMPARE(b.board.keyLetters(),
                 QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s,
                              u"K"_s, u"L"_s, u"M"_s, u"N"_s, u"O"_s, u"P"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s,
                              u"U"_s, u"V"_s, u"W"_s, u"X"_s, u"Y"_s, u"Z"_s, u"Å"_s, u"Æ"_s, u"Ø"_s}));
        // 29 keys are A to Z plus three Norwegian letters, and there are 11 slots although a word
        // fills at most ten. These two sizes recur in the expected lists below.
        QCOMPARE(b.board.keyShown(), all(29, true));
        QCOMPARE(b.board.slotShown(), all(11, false));
        QCOMPARE(b.board.dashCount(), 0);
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
        // The last three keys are Å, Æ, Ø, which is not the order of the Norwegian alphabet (Æ, Ø,
        // Å). Pictures and letters share indexes, so changing one list means changing the other.
        QCOMPARE(pictures.at(26), QStringLiteral("keys/buchstabeAKreis"));
        QCOMPARE(pictures.at(27), QStringLiteral("keys/buchstabeAundE"));
        QCOMPARE(pictures.at(28), QStringLiteral("keys/buchstabeOdurchgestrichen"));
        // The path starts with ":/", so the pictures are looked up in the Qt resources built into
        // the test program, not on disk.
        for (const QString &picture : pictures)
            QVERIFY2(QFile::exists(QStringLiteral(":/assets/%1.svg").arg(picture)), qPrintable(picture));
    }

    void wordRowHoldsTheLettersHiddenAndLeavesKeysAndGallowsAlone_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("dashes");
        // One text for each of the 11 slots, with empty strings behind the end of the word.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("first word") << "" << u"hund"_s << 4 << QStringList{u"h"_s, u"u"_s, u"n"_s, u"d"_s, u""_s, u""_s,
                                                                           u""_s,  u""_s,  u""_s,  u""_s,  u""_s};
        QTest::newRow("ten letters leave wort11 empty")
            << "" << u"sjiraffene"_s << 10
            << QStringList{u"s"_s, u"j"_s, u"i"_s, u"r"_s, u"a"_s, u"f"_s, u"f"_s, u"e"_s, u"n"_s, u"e"_s, u""_s};
        // The earlier word fills ten slots, so clearing only the two slots that "ål" needs would
        // leave eight old letters behind.
        QTest::newRow("shorter after longer leaves nothing behind")
            << "elefantene" << u"ål"_s << 2
            << QStringList{u"å"_s, u"l"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
        // The word has 13 letters; the first ten, "kjempelang", are kept and the rest is dropped.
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
        // Slot 1 of the earlier word is uncovered too, so the check below that no slot is shown
        // also covers a slot that was visible before the deal.
        if (!before.isEmpty()) {
            b.board.buildWordRow(lettersOf(before));
            b.board.showSlot(1);
        }
        // Stage 3 and a hidden E are a state that differs from a fresh board, so a deal that
        // wrongly reset either one would be noticed.
        b.board.showGallowsStage(3);
        b.board.hideKey(u"E"_s);
        // Created after the setup, since showGallowsStage and hideKey may have signalled already
        // and those signals do not belong to the deal.
        QSignalSpy keys(&b.board, &GameBoard::keysChanged);
        QSignalSpy gallows(&b.board, &GameBoard::gallowsStageChanged);

        b.board.buildWordRow(lettersOf(word));
        QCOMPARE(b.board.dashCount(), dashes);
        QCOMPARE(b.board.slotTexts(), texts);
        QCOMPARE(b.board.slotShown(), all(11, false));
        // The spoken row has one "strek" for each hidden letter: two dashes give "strek strek".
        QCOMPARE(b.board.wordRowText(), QStringList(dashes, u"strek"_s).join(u' '));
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
        b.board.showSlot(4);
        // The spoken row gives found letters as capitals, while the slot itself still holds "d",
        // as the check of slot 4 below shows.
        QCOMPARE(b.board.wordRowText(), QStringLiteral("strek strek strek D"));
        b.board.showSlot(1);
        b.board.upperCaseFirstSlot();
        QCOMPARE(b.board.slotTexts().first(), QStringLiteral("H"));
        QCOMPARE(b.board.slotTexts().at(3), QStringLiteral("d")); // the others stay as dealt
        QCOMPARE(b.board.wordRowText(), QStringLiteral("H strek strek D"));
        // One signal for each call that changed something: slot 4, slot 1 and the capital letter.
        QCOMPARE(slotChanges.size(), 3);

        // Out of range or already shown: nothing changes.
        b.board.showSlot(0);
        // Slot 12 is one past the last of the 11 slots, as 0 is one before the first.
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
        // The first frames of the ten segments, plus 96 as an end mark. A segment holds on the
        // frame before the next start: stage 1 runs from 1 to 9, stage 2 from 10 to 17 and stage
        // 10 from 86 to 95.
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
        // A frame lasts about 42 ms, so 20 ms before the end the clip is inside its last step. For
        // stage 1, 313 ms is about 7.5 steps past frame 1, which lies between 8 and 9.
        b.scheduler.advance(length - 20ms);
        QVERIFY(clip.playing());
        QVERIFY(clip.frame() >= held - 1 && clip.frame() < held);
        // Together with the previous advance this is 20 ms past the end, which also covers the
        // fraction of a millisecond lost in the division.
        b.scheduler.advance(40ms);
        QVERIFY(!clip.playing());
        QCOMPARE(clip.frame(), held);
        // A long wait shows that the clip does not run on into the next segment, and the active
        // count that no callback is left in the scheduler.
        b.scheduler.advance(5s);
        QCOMPARE(clip.frame(), held);
        QCOMPARE(b.scheduler.activeCount(), 0);

        const QList<qreal> progress = clip.partProgress();
        // Parts up to the current stage are fully drawn and later ones not begun, even when the
        // board jumped straight to this stage without showing the earlier ones.
        for (int part = 1; part <= 10; ++part)
            QCOMPARE(progress.at(part - 1), part <= stage ? 1.0 : 0.0);
        QCOMPARE(clip.complete(), stage == 10);
    }

    void stageZeroHoldsTheStillOfAFreshWord()
    {
        Board b;
        GallowsClip &clip = *b.board.gallows();
        b.board.showGallowsStage(4);
        // Stage 4 runs from frame 28 to 37 and takes 375 ms, so the stroke is still under way when
        // stage 0 interrupts it.
        b.scheduler.advance(100ms); // mid-stroke
        QVERIFY(clip.playing());
        b.board.showGallowsStage(0);
        QVERIFY(b.board.gallowsShown());
        // Frame 96 lies just behind the last segment, which ends at 95. Although it is the highest
        // frame, its progress is 0 for all ten parts, so the parts drawn cannot be derived from
        // the frame number alone.
        QCOMPARE(clip.frame(), 96);
        QVERIFY(!clip.playing());
        // A stroke that was only paused, or whose callback was still scheduled, would move the
        // frame during this time.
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
        // Only 50 of the 333 ms of the first stroke have passed, so its part is unfinished when
        // the second wrong letter comes.
        b.scheduler.advance(50ms);
        b.board.showGallowsStage(2);
        QCOMPARE(clip.frame(), 10);
        // The interrupted part jumps to fully drawn; otherwise a quick player would leave gaps in
        // the picture.
        QCOMPARE(clip.partProgress().at(0), 1.0);
        // Longer than the second stroke, which takes 7 * 1000 / 24 = 291 ms, so the clip must rest
        // on its held frame 17.
        b.scheduler.advance(1s);
        QCOMPARE(clip.frame(), 17);
    }

    void stagesOutOfRangeChangeNothing()
    {
        Board b;
        QSignalSpy gallows(&b.board, &GameBoard::gallowsStageChanged);
        // Valid stages are 0 to 10, and these are the values just outside. They must not be
        // clamped: even stage 0 would make the gallows visible.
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
        // Covers no letter, a digit, a letter without a key, two letters at once and a space. The
        // upper case of ß is the two letters SS, so it matches no single key either.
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
        // The stroke of stage 5 has just begun when the reset comes, so the reset must also stop a
        // running clip and not merely change the stage.
        b.board.showGallowsStage(5);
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
        b.board.showSlot(2);
        b.board.reveal();
        QCOMPARE(b.board.keyShown(), all(29, false));
        // The eleventh slot counts as shown although it has no letter, so visibility alone does
        // not say that a slot holds something.
        QCOMPARE(b.board.slotShown(), all(11, true));
        QCOMPARE(b.board.slotTexts().last(), QString());            // wort11 shows nothing
        QCOMPARE(b.board.slotTexts().first(), QStringLiteral("s")); // an unfound first letter stays small
        QCOMPARE(b.board.wordRowText(), QStringLiteral("S J I R A F F E N E"));
        // Only the letters the player had not found are told apart; the empty wort11 is not one.
        QList<bool> missed = all(11, true);
        // Index 1 is slot 2, the J found above; index 10 is the empty eleventh slot. The other
        // nine letters count as missed.
        missed[1] = false;
        missed[10] = false;
        QCOMPARE(b.board.slotMissed(), missed);
        // A second reveal must keep the marks. All slots are shown by now, so working out the
        // missed ones again from what is hidden would clear them.
        b.board.reveal();
        QCOMPARE(b.board.slotMissed(), missed);

        b.board.resetForNextWord();
        QCOMPARE(b.board.slotMissed(), all(11, false));
        // Makes new missed marks after the reset, so the following deal is shown to clear them by
        // itself, without a reset in between.
        b.board.showSlot(1);
        b.board.reveal();
        b.board.buildWordRow(lettersOf(u"ku"_s));
        QCOMPARE(b.board.slotMissed(), all(11, false));
    }

    void typedCharacterPressesItsKeyWhileTheKeyIsShownOrTried_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        // An empty string means that the typed text presses no key.
        QTest::addColumn<QString>("expected");
        QTest::newRow("h") << "h" << 0 << "H";
        QTest::newRow("H with shift") << "H" << int(Qt::ShiftModifier) << "H";
        QTest::newRow("ø") << "ø" << 0 << "Ø";
        QTest::newRow("Æ") << "Æ" << int(Qt::ShiftModifier) << "Æ";
        QTest::newRow("å") << "å" << 0 << "Å";
        QTest::newRow("an already pressed key, to be answered as tried") << "e" << 0 << "E";
        QTest::newRow("a digit") << "1" << 0 << "";
        QTest::newRow("no text") << "" << 0 << "";
        // Escape arrives as a control character, so a non-empty text is not yet a letter.
        QTest::newRow("escape") << "\x1b" << 0 << "";
        QTest::newRow("ctrl+h") << "h" << int(Qt::ControlModifier) << "";
        QTest::newRow("alt+a") << "a" << int(Qt::AltModifier) << "";
        QTest::newRow("two letters at once") << "ab" << 0 << "";
    }
    void typedCharacterPressesItsKeyWhileTheKeyIsShownOrTried()
    {
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        Board b;
        // Hidden for every row, though it matters only to the one that types "e": a key that was
        // pressed still answers, so the player can be told that it was tried.
        b.board.hideKey(u"E"_s);
        QCOMPARE(b.board.letterForKeyText(text, modifiers), expected);
    }

    void noKeyIsTypedDuringTheReveal()
    {
        Board b;
        b.board.hideKey(u"E"_s);
        b.board.reveal();
        // E was hidden by itself before the reveal, yet it no longer answers either: a key hidden
        // in play is still recognised, but none is once the whole keyboard is gone.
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
        b.board.setCategoryText(u"Dyr"_s);
        b.board.setRoundText(u"Rund: 1"_s);
        b.board.setRecordText(u"Rekord: 4"_s);
        b.board.setRecordText(u"Rekord: 4"_s);
        // Setting the same text twice gives one signal, so a listener is not told of a change that
        // did not happen.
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
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("from");
        // Each row moves along one axis only, with the other step at 0; negative steps go up or
        // left.
        QTest::addColumn<int>("rowStep");
        QTest::addColumn<int>("columnStep");
        QTest::addColumn<QString>("to"); // "" for no key that way
        QTest::newRow("right") << QStringList{} << "A" << 0 << 1 << "B";
        // Sideways steps follow the order of the letters and cross row ends: F has index 5 and G
        // index 6, in the next row.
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
        // Rows have six keys but the last only five. X has index 23, and 23 + 6 = 29 is past the
        // end, so the nearest key in that row, Ø at 28, is taken.
        QTest::newRow("down into the short row's last key") << QStringList{} << "X" << 1 << 0 << "Ø";
        QTest::newRow("down to the nearest shown key") << QStringList{u"H"_s} << u"B"_s << 1 << 0 << u"G"_s;
        QTest::newRow("down, a tie goes left") << QStringList{u"I"_s} << u"C"_s << 1 << 0 << u"H"_s;
        // With all of G to L hidden, the step goes on to the next row and keeps the column: C at
        // index 2 leads to O at index 14.
        QTest::newRow("down past a row with nothing shown")
            << QStringList{u"G"_s, u"H"_s, u"I"_s, u"J"_s, u"K"_s, u"L"_s} << u"C"_s << 1 << 0 << u"O"_s;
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
        const int next = b.board.keyToward(int(GameBoard::letters().indexOf(from)), rowStep, columnStep);
        // A negative result means no key that way; it must be tested before the lookup, because
        // at() needs a valid index.
        QCOMPARE(next < 0 ? QString() : GameBoard::letters().at(next), to);
    }

    void aHiddenKeyHandsTheFocusToItsNeighbour_data()
    {
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("shown keeps it") << QStringList{u"B"_s} << u"A"_s << "A";
        QTest::newRow("the next key") << QStringList{u"A"_s} << u"A"_s << "B";
        QTest::newRow("past hidden ones") << QStringList{u"D"_s, u"E"_s, u"F"_s} << u"D"_s << "G";
        QTest::newRow("the last key: the one before") << QStringList{u"Ø"_s} << u"Ø"_s << "Æ";
        // After Æ only the hidden Ø follows, so the search turns back, skips the hidden Å and ends
        // at Z.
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
        // Only the row that hides all the letters expects no neighbour, so an empty answer must go
        // together with an empty keyboard.
        QCOMPARE(b.board.anyKeyShown(), !to.isEmpty());
        // Valid indexes are 0 to 28. One below and one above are answered with -1, whatever keys
        // the row has hidden.
        QCOMPARE(b.board.keyToward(-1, 0, 1), -1);
        QCOMPARE(b.board.keyBeside(GameBoard::keyCount), -1);
    }

    // The board as one text (the summary key and the summary element), as a round drives it:
    // "word:keys" played on a fresh board, a key in the word showing its places.
    void summaryTellsTheLabelsTheWordAndTheWrongLetters_data()
    {
        QTest::addColumn<QStringList>("labels"); // category, round, record
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("summary");
        const QStringList dyr{u"Dyr"_s, u"Rund: 2"_s, u"Record: 5"_s};
        QTest::newRow("a word just dealt")
            << dyr << u"katt:"_s
            << u"Dyr. Rund: 2. Record: 5. Ordet har 4 bokstaver: strek strek strek strek. "
               u"Ingen feil bokstaver. 0 av 10 feil."_s;
        QTest::newRow("found letters in their places, one wrong letter")
            << dyr << u"katt:TB"_s
            << u"Dyr. Rund: 2. Record: 5. Ordet har 4 bokstaver: strek strek T T. "
               u"Feil bokstav: B. 1 av 10 feil."_s;
        // K is in the word, so four wrong letters remain. They come in key order, which puts Å
        // before Ø, with "og" before the last; a single wrong letter takes the singular "Feil
        // bokstav" instead.
        QTest::newRow("wrong letters in the keyboard's order, whatever the order tried")
            << dyr << u"katt:ØDKBÅ"_s
            << u"Dyr. Rund: 2. Record: 5. Ordet har 4 bokstaver: K strek strek strek. "
               u"Feil bokstaver: B, D, Å og Ø. 4 av 10 feil."_s;
        QTest::newRow("a word of one letter")
            << dyr << u"å:"_s
            << u"Dyr. Rund: 2. Record: 5. Ordet har 1 bokstav: strek. Ingen feil bokstaver. 0 av 10 feil."_s;
        // The ten keys leave out K, which is in the word, and the tenth triggers the reveal. That
        // hides all the keys, yet only the ten tried letters are listed, so wrong letters cannot
        // be read from the hidden keys alone.
        QTest::newRow("the lost word whole") << dyr << u"ku:BCDEFGHIJL"_s
                                             << u"Dyr. Rund: 2. Record: 5. Ordet var KU. "
                                                u"Feil bokstaver: B, C, D, E, F, G, H, I, J og L. 10 av 10 feil."_s;
        // An empty label is left out together with its full stop, so the summary starts with the
        // next label.
        QTest::newRow("the two-player round names the guesser and has no category")
            << QStringList{QString(), u"Spiller 2"_s, u"Rund: 3"_s} << u"hest:E"_s
            << u"Spiller 2. Rund: 3. Ordet har 4 bokstaver: strek E strek strek. Ingen feil bokstaver. 0 av 10 feil."_s;
        QTest::newRow("no word on the board: the labels alone") << dyr << QString() << u"Dyr. Rund: 2. Record: 5."_s;
    }
    void summaryTellsTheLabelsTheWordAndTheWrongLetters()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, play);
        QFETCH(QString, summary);
        Board b;
        b.board.setCategoryText(labels.at(0));
        b.board.setRoundText(labels.at(1));
        b.board.setRecordText(labels.at(2));
        // Attached after the labels are set, so that only the deal and the key presses can add
        // signals; with nothing played there must be none.
        QSignalSpy changes(&b.board, &GameBoard::summaryTextChanged);
        // The part before the colon is the word and the rest are the keys; "katt:" gives no keys
        // and only deals the word.
        if (!play.isEmpty())
            playOn(b.board, play.section(u':', 0, 0), play.section(u':', 1));
        QCOMPARE(b.board.summaryText(), summary);
        QCOMPARE(changes.isEmpty(), play.isEmpty());
    }

    // After each press or deal one text is told, once, by one way: with the control the focus
    // goes to (its description), or by the announcer.
    void eachPressOrDealIsToldOnceByOneWay()
    {
        Board b;
        b.board.setCategoryText(u"Dyr"_s);
        b.board.setRoundText(u"Rund: 0"_s);
        b.board.setRecordText(u"Record: 0"_s);
        QSignalSpy announced(&b.board, &GameBoard::announced);
        // Takes the oldest announcement out of the spy, or gives an empty string if there is none.
        // Each call consumes one, so an empty result also shows that nothing more was announced.
        const auto told = [&] { return announced.isEmpty() ? QString() : announced.takeFirst().at(0).toString(); };

        b.board.buildWordRow(lettersOf(u"katt"_s));
        b.board.announce(GameBoard::Heard::WithFocus);
        // The labels are part of this first text; the texts after the key presses below leave them
        // out, as they have not changed.
        QCOMPARE(b.board.focusNews(), QStringLiteral("Dyr. Rund: 0. Record: 0. Nytt ord med 4 bokstaver"));
        QCOMPARE(told(), QString());
        b.board.forgetFocusNews();
        QCOMPARE(b.board.focusNews(), QString());

        press(b.board, u"katt"_s, u"T"_s);
        b.board.announce(GameBoard::Heard::ByAnnouncer);
        QCOMPARE(told(), QStringLiteral("strek strek T T, 0 av 10 feil"));
        QCOMPARE(b.board.focusNews(), QString());
        press(b.board, u"katt"_s, u"B"_s);
        b.board.announce(GameBoard::Heard::WithFocus);
        QCOMPARE(b.board.focusNews(), QStringLiteral("strek strek T T, 1 av 10 feil"));
        QCOMPARE(told(), QString());
        b.board.announce(GameBoard::Heard::ByAnnouncer); // told again when asked, by the other way
        QCOMPARE(told(), QStringLiteral("strek strek T T, 1 av 10 feil"));
        // Telling by the announcer also clears the text meant for the focus, otherwise the same
        // news could be heard twice.
        QCOMPARE(b.board.focusNews(), QString());

        b.board.tellAlreadyTried(u"b"_s);
        QCOMPARE(told(), QStringLiteral("B er allerede prøvd"));
        QVERIFY(announced.isEmpty());
    }

    // The news of a solved word is told once: with the next word, alone in the pause before a
    // fresh one, or with the count when the word stays on the board (the two-player round).
    // Steps after "ku" is solved: "reset", "deal" (HUND), "reveal", a letter pressed, "tell".
    void aSolvedWordIsToldOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("told");
        // The reset sets the count back to 0, which is why the later text says 0 although B was
        // wrong in "ku". The row without a reset still says 1.
        QTest::newRow("the next word at once")
            << QStringList{u"reset"_s, u"deal"_s, u"tell"_s, u"U"_s, u"tell"_s}
            << QStringList{u"Løst: KU. Nytt ord med 4 bokstaver"_s, u"strek U strek strek, 0 av 10 feil"_s};
        QTest::newRow("the next word after the pause") << QStringList{u"reset"_s, u"tell"_s, u"deal"_s, u"tell"_s}
                                                       << QStringList{u"Løst: KU"_s, u"Nytt ord med 4 bokstaver"_s};
        QTest::newRow("the word stays on the board")
            << QStringList{u"reveal"_s, u"tell"_s} << QStringList{u"Løst: KU, 1 av 10 feil"_s};
    }
    void aSolvedWordIsToldOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        Board b;
        b.board.setCategoryText(u"Dyr"_s);
        b.board.buildWordRow(lettersOf(u"ku"_s));
        // Uses up the news of the category and the dealt word before the spy is attached, so the
        // expected texts hold only what happens afterwards.
        b.board.announce(GameBoard::Heard::WithFocus);
        QSignalSpy announced(&b.board, &GameBoard::announced);
        // B is wrong and gives stage 1; K and U then complete the word. It is already on the
        // board, so it is not dealt again.
        playOn(b.board, u"ku"_s, u"BKU"_s, false);
        for (const QString &step : std::as_const(steps)) {
            if (step == u"reset")
                b.board.resetForNextWord();
            else if (step == u"deal")
                b.board.buildWordRow(lettersOf(u"hund"_s));
            else if (step == u"reveal")
                b.board.reveal();
            else if (step == u"tell")
                b.board.announce(GameBoard::Heard::ByAnnouncer);
            else
                press(b.board, u"hund"_s, step);
        }
        // The whole list is compared, so an extra announcement, even an empty one, fails the test
        // as a missing one does.
        QStringList heard;
        for (const QList<QVariant> &signal : std::as_const(announced))
            heard.append(signal.at(0).toString());
        QCOMPARE(heard, told);
    }

    void theLostWordIsToldWhole()
    {
        Board b;
        b.board.buildWordRow(lettersOf(u"hund"_s));
        b.board.announce(GameBoard::Heard::WithFocus);
        // U is found, and the ten letters after it are all wrong, so M brings stage 10 and the
        // reveal. The text then names the word instead of reading the row.
        playOn(b.board, u"hund"_s, u"UBCEFGIJKLM"_s, false);
        b.board.announce(GameBoard::Heard::WithFocus);
        QCOMPARE(b.board.focusNews(), QStringLiteral("Ordet var HUND, 10 av 10 feil"));
    }

    void theSummaryKeyTellsTheBoardWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("summary");
        QTest::newRow("F1") << int(Qt::Key_F1) << QString() << 0 << true;
        // This character needs Shift on such a keyboard, so Shift must not block the summary key,
        // while Ctrl does for F1.
        QTest::newRow("? (shift and plus on a Norwegian keyboard)")
            << int(Qt::Key_Question) << u"?"_s << int(Qt::ShiftModifier) << true;
        QTest::newRow("ctrl+F1 is another shortcut")
            << int(Qt::Key_F1) << QString() << int(Qt::ControlModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << u"a"_s << 0 << false;
        QTest::newRow("F2") << int(Qt::Key_F2) << QString() << 0 << false;
    }
    void theSummaryKeyTellsTheBoardWhereverTheFocusIs()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, summary);
        Board b;
        b.board.setCategoryText(u"Dyr"_s);
        playOn(b.board, u"ku"_s, u"K"_s);
        QSignalSpy announced(&b.board, &GameBoard::announced);
        // The return value says whether the key was taken as the summary key; if it was not,
        // nothing may be announced.
        QCOMPARE(b.board.answerSummaryKey(key, text, modifiers), summary);
        QCOMPARE(announced.size(), summary ? 1 : 0);
        if (summary)
            QCOMPARE(announced.first().at(0).toString(), b.board.summaryText());
        // Told again each time it is asked, though nothing changed.
        b.board.answerSummaryKey(key, text, modifiers);
        QCOMPARE(announced.size(), summary ? 2 : 0);
    }
};

// Runs the tests with a QCoreApplication and no GUI application, so no display is needed and the
// board must work without a window. The moc file is included below because the class with Q_OBJECT
// is defined in a source file.
QTEST_GUILESS_MAIN(GameBoardTest)
#include "tst_gameboard.moc"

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
    return QList<bool>(count, value);
}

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
        QCOMPARE(b.board.keyLetters(),
                 QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s,
                              u"K"_s, u"L"_s, u"M"_s, u"N"_s, u"O"_s, u"P"_s, u"Q"_s, u"R"_s, u"S"_s, u"T"_s,
                              u"U"_s, u"V"_s, u"W"_s, u"X"_s, u"Y"_s, u"Z"_s, u"Å"_s, u"Æ"_s, u"Ø"_s}));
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
        QCOMPARE(pictures.at(26), QStringLiteral("keys/buchstabeAKreis"));
        QCOMPARE(pictures.at(27), QStringLiteral("keys/buchstabeAundE"));
        QCOMPARE(pictures.at(28), QStringLiteral("keys/buchstabeOdurchgestrichen"));
        for (const QString &picture : pictures)
            QVERIFY2(QFile::exists(QStringLiteral(":/assets/%1.svg").arg(picture)), qPrintable(picture));
    }

    void wordRowHoldsTheLettersHiddenAndLeavesKeysAndGallowsAlone_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("dashes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("first word") << "" << u"hund"_s << 4 << QStringList{u"h"_s, u"u"_s, u"n"_s, u"d"_s, u""_s, u""_s,
                                                                           u""_s,  u""_s,  u""_s,  u""_s,  u""_s};
        QTest::newRow("ten letters leave wort11 empty")
            << "" << u"sjiraffene"_s << 10
            << QStringList{u"s"_s, u"j"_s, u"i"_s, u"r"_s, u"a"_s, u"f"_s, u"f"_s, u"e"_s, u"n"_s, u"e"_s, u""_s};
        QTest::newRow("shorter after longer leaves nothing behind")
            << "elefantene" << u"ål"_s << 2
            << QStringList{u"å"_s, u"l"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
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
            b.board.buildWordRow(lettersOf(before));
            b.board.showSlot(1);
        }
        b.board.showGallowsStage(3);
        b.board.hideKey(u"E"_s);
        QSignalSpy keys(&b.board, &GameBoard::keysChanged);
        QSignalSpy gallows(&b.board, &GameBoard::gallowsStageChanged);

        b.board.buildWordRow(lettersOf(word));
        QCOMPARE(b.board.dashCount(), dashes);
        QCOMPARE(b.board.slotTexts(), texts);
        QCOMPARE(b.board.slotShown(), all(11, false));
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
        b.board.showSlot(4);
        QCOMPARE(b.board.wordRowText(), QStringLiteral("_ _ _ D"));
        b.board.showSlot(1);
        b.board.upperCaseFirstSlot();
        QCOMPARE(b.board.slotTexts().first(), QStringLiteral("H"));
        QCOMPARE(b.board.slotTexts().at(3), QStringLiteral("d")); // the others stay as dealt
        QCOMPARE(b.board.wordRowText(), QStringLiteral("H _ _ D"));
        QCOMPARE(slotChanges.size(), 3);

        // Out of range or already shown: nothing changes.
        b.board.showSlot(0);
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
        b.scheduler.advance(length - 20ms);
        QVERIFY(clip.playing());
        QVERIFY(clip.frame() >= held - 1 && clip.frame() < held);
        b.scheduler.advance(40ms);
        QVERIFY(!clip.playing());
        QCOMPARE(clip.frame(), held);
        b.scheduler.advance(5s);
        QCOMPARE(clip.frame(), held);
        QCOMPARE(b.scheduler.activeCount(), 0);

        const QList<qreal> progress = clip.partProgress();
        for (int part = 1; part <= 10; ++part)
            QCOMPARE(progress.at(part - 1), part <= stage ? 1.0 : 0.0);
        QCOMPARE(clip.complete(), stage == 10);
    }

    void stageZeroHoldsTheStillOfAFreshWord()
    {
        Board b;
        GallowsClip &clip = *b.board.gallows();
        b.board.showGallowsStage(4);
        b.scheduler.advance(100ms); // mid-stroke
        QVERIFY(clip.playing());
        b.board.showGallowsStage(0);
        QVERIFY(b.board.gallowsShown());
        QCOMPARE(clip.frame(), 96);
        QVERIFY(!clip.playing());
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
        QCOMPARE(b.board.slotShown(), all(11, true));
        QCOMPARE(b.board.slotTexts().last(), QString());            // wort11 shows nothing
        QCOMPARE(b.board.slotTexts().first(), QStringLiteral("s")); // an unfound first letter stays small
        QCOMPARE(b.board.wordRowText(), QStringLiteral("S J I R A F F E N E"));
        // Only the letters the player had not found are told apart; the empty wort11 is not one.
        QList<bool> missed = all(11, true);
        missed[1] = false;
        missed[10] = false;
        QCOMPARE(b.board.slotMissed(), missed);
        b.board.reveal();
        QCOMPARE(b.board.slotMissed(), missed);

        b.board.resetForNextWord();
        QCOMPARE(b.board.slotMissed(), all(11, false));
        b.board.showSlot(1);
        b.board.reveal();
        b.board.buildWordRow(lettersOf(u"ku"_s));
        QCOMPARE(b.board.slotMissed(), all(11, false));
    }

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
        b.board.hideKey(u"E"_s);
        QCOMPARE(b.board.letterForKeyText(text, modifiers), expected);
    }

    void noKeyIsTypedDuringTheReveal()
    {
        Board b;
        b.board.reveal();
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
        QCOMPARE(category.size(), 1);
        QCOMPARE(round.size(), 1);
        QCOMPARE(record.size(), 1);
        QCOMPARE(b.board.categoryText(), QStringLiteral("Dyr"));
        QCOMPARE(b.board.roundText(), QStringLiteral("Rund: 1"));
        QCOMPARE(b.board.recordText(), QStringLiteral("Rekord: 4"));
    }
};

QTEST_GUILESS_MAIN(GameBoardTest)
#include "tst_gameboard.moc"

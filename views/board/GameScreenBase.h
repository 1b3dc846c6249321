#pragma once

#include "framework/Platform.h"
#include "framework/Screen.h"
#include "rules/WordRules.h"
#include "views/board/BoardLayout.h"
#include "views/board/GameBoard.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

// The hangman round that the three game screens share: dealing a word, checking
// the pressed letters against it, revealing a lost word, the sounds and the ways out.
// It draws nothing itself: it drives its GameBoard, the model the look draws, so a
// whole round plays in a test without a window.
//
// Where the screens differ it calls its variation points, each of which answers what
// the round does next: selectWord (the deal: where the word comes from), onWordSolved
// (the next word, or the screen to go to), onRoundLost with loadVerlorenView (the
// hand-over after a lost word) and onLeaveGame. The round carries out the answer
// itself, so every path runs from here down into the screen and back up once.
class GameScreenBase : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Game screens are built by the navigator")
    // True when the word list holds no word that the board can show; the look tells the player.
    Q_PROPERTY(bool noWordToDeal READ noWordToDeal NOTIFY noWordToDealChanged)
    // What the look then says: each screen knows where its words come from.
    Q_PROPERTY(QString noWordNotice READ noWordNotice CONSTANT)
    Q_PROPERTY(GameBoard *board READ board CONSTANT)
    Q_PROPERTY(BoardLayout layout READ layout NOTIFY layoutChanged)
public:
    static constexpr int maxWordLength = int(WordRules::maxLetters);
    static_assert(maxWordLength == GameBoard::slotCount - 1, "the board has one slot more than a word's letters");
    static constexpr int mistakesToLose = GameBoard::lastStage;

    static constexpr std::chrono::milliseconds revealPause{2500};

    GameScreenBase(Services &services, QVariant dataValue);
    ~GameScreenBase() override;

    GameBoard *board() const { return m_board.get(); }
    GameBoard &gameBoard() const { return *m_board; }
    BoardLayout layout() const { return m_layout; }

    // A key of the keyboard ("A" … "Z", "Å", "Æ", "Ø"): it hides itself and is checked; one
    // pressed before for this word is answered as tried.
    Q_INVOKABLE void pressKey(const QString &letter);
    // The board's back button.
    void backHanlder() override;
    bool backKeyFollowsBackButton() const override { return true; }

    bool noWordToDeal() const { return nothingToDeal; }
    virtual QString noWordNotice() const;

signals:
    void noWordToDealChanged();

protected:
    // What selectWord gives the deal.
    struct Deal
    {
        enum class Kind {
            Word,  // a word to play now
            Later, // no word row now: the screen deals again itself (after the deck's pause)
            None,  // the words hold nothing the board can show: nothing is built, keys are ignored
        };
        Kind kind;
        QString word; // folded to lower case, for a Word

        static Deal of(const QString &word) { return {Kind::Word, WordRules::foldCase(word)}; }
        static Deal later() { return {Kind::Later, {}}; }
        static Deal none() { return {Kind::None, {}}; }
    };
    // Where the round hands over to: a screen and its data value.
    struct Exit
    {
        QString screen;
        QVariant data = {};
    };

    void onLeft() override;
    void layOut() override;

    // --- Variation points ---------------------------------------------------
    // Where the word comes from: called by every deal.
    virtual Deal selectWord() = 0;
    // The screen's bookkeeping once every letter of the word is revealed, after the win
    // sound. No exit: the round sets the board aside and deals the next word at once.
    virtual std::optional<Exit> onWordSolved() = 0;
    // The screen's bookkeeping at the tenth wrong letter, before the lose sound and the reveal.
    virtual void onRoundLost() = 0;
    // Where the round hands over to when the reveal pause ends.
    virtual Exit loadVerlorenView() = 0;
    // The screen's bookkeeping when the player leaves; answers the screen to go to.
    virtual QString onLeaveGame() = 0;

    // --- What the screens start ------------------------------------------------
    // Deals a word: lets selectWord choose and builds the word row for it (the first word
    // as the screen is set up, another once a pause the screen waited out is over).
    void createZufallsZahl();
    // No word can be dealt: nothing is built, keys are ignored, the screen is told.
    void reportNoWordToDeal();
    // The word just solved or in play, in lower case as dealt; empty between words.
    const QString &word() const { return my_str; }
    // The word on the board was lost at its tenth wrong letter.
    bool wordLost() const { return countMistakes >= mistakesToLose; }
    // The data value the previous screen handed over, as a text: a category key, an own
    // name, or the two-player word. (No translation, whatever the name says.)
    const QString uebersetzungDataPrevView;

private:
    void makeunvisible(const QString &letter);
    void check(const QString &letter);
    void showAnswer();
    bool wordInPlay() const;
    void playSound(GameSound sound);
    // Word counters back to 0, no word, and the board ready for the next one.
    void resetForNextWord();
    void leaveGame(Slide slide);
    void leaveFor(const Exit &exit, Slide slide = Slide::Forward);

    const std::unique_ptr<GameBoard> m_board;
    // The word in play, folded, and its letters one by one.
    QString my_str;
    QStringList my_array;
    int countMistakes = 0;
    int checkAllNumber = 0; // letters of the word revealed so far
    // Keys pressed since the word row was built; each counts once per word.
    QSet<QString> pressedLetters;
    bool wordRowShown = false;
    bool nothingToDeal = false;
    // A press is being checked: its own news tells what its deal changed.
    bool checkingPress = false;
    // The first deal is heard with the key that has the focus as the screen comes; later
    // ones, after the pause before a fresh word, by the announcer.
    GameBoard::Heard dealHeard = GameBoard::Heard::WithFocus;
    BoardLayout m_layout;
};

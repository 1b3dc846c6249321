#pragma once

#include "framework/Platform.h"
#include "framework/Screen.h"
#include "rules/WordDeck.h"
#include "rules/WordRules.h"
#include "views/board/BoardLayout.h"
#include "views/board/BoardOperations.h"
#include "views/board/GameBoard.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <memory>

// The hangman round that the three game screens share: dealing a word, checking
// the pressed letters against it, revealing a lost word, the stopwatch, the sounds
// and the ways out. It draws nothing itself and drives the board only through
// BoardOperations, so a whole round plays in a test without a window.
//
// Where the screens differ it calls its variation points: selectWord (where the
// word comes from), onWordSolved, onRoundLost with loadVerlorenView (the hand-over
// after a lost word) and onLeaveGame. The category screens fill selectWord with
// selectWordFromList, the random pick that avoids repeats.
class GameScreenBase : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Game screens are built by the navigator")
    // True when the word list holds no word that the board can show; the look tells the player.
    Q_PROPERTY(bool noWordToDeal READ noWordToDeal NOTIFY noWordToDealChanged)
    // What the look then says: each screen knows where its words come from.
    Q_PROPERTY(QString noWordNotice READ noWordNotice CONSTANT)
    // The board as the look draws it; none when the round drives a board that is not drawn.
    Q_PROPERTY(GameBoard *board READ drawnBoard CONSTANT)
    Q_PROPERTY(BoardLayout layout READ layout NOTIFY layoutChanged)
public:
    static constexpr int maxWordLength = int(WordRules::maxLetters);
    static_assert(maxWordLength == BoardOperations::slotCount - 1, "the board has one slot more than a word's letters");
    static constexpr int mistakesToLose = BoardOperations::lastStage;

    static constexpr std::chrono::milliseconds stopwatchTick{1000};
    static constexpr std::chrono::milliseconds revealPause{2500};

    GameScreenBase(Services &services, QVariant dataValue, std::unique_ptr<BoardOperations> board);
    ~GameScreenBase() override;

    BoardOperations &board() const { return *boardOperations; }
    GameBoard *drawnBoard() const { return dynamic_cast<GameBoard *>(boardOperations.get()); }
    BoardLayout layout() const { return m_layout; }

    // A key of the keyboard ("A" … "Z", "Å", "Æ", "Ø"): it hides itself and is checked; one
    // pressed before for this word is answered as tried.
    Q_INVOKABLE void pressKey(const QString &letter);
    // The board's back button.
    Q_INVOKABLE void backHanlder();
    // The device's back key.
    void view1_backKeyPressedHandler();
    bool backKeyPressed() override;
    bool backKeyFollowsBackButton() const override { return true; }

    bool noWordToDeal() const { return nothingToDeal; }
    virtual QString noWordNotice() const;

signals:
    void noWordToDealChanged();

protected:
    void onLeft() override;
    void layOut() override;

    // --- Variation points ---------------------------------------------------
    // Sets my_str (lower case), my_array (its letters) and gefunden (true when the
    // deal is to build no word row now). index is the drawn index when drawsIndex().
    virtual void selectWord(int index) = 0;
    // Called after the win sound, when every letter of the word is revealed.
    virtual void onWordSolved() = 0;
    // The screen's bookkeeping at the tenth wrong letter, before the lose sound and the reveal.
    virtual void onRoundLost() = 0;
    // The hand-over when the reveal pause ends; it leaves with leaveFor().
    virtual void loadVerlorenView() = 0;
    // The screen's bookkeeping when the player leaves; answers the screen to go to.
    virtual QString onLeaveGame() = 0;
    // Whether a deal draws an index for selectWord (the list-based screens do).
    virtual bool drawsIndex() const { return true; }
    // Told once when the pick finds no word it can deal.
    virtual void onNoWordToDeal() {}

    // --- Operations -----------------------------------------------------------
    // Deals a word: draws an index, lets selectWord choose, builds the word row.
    void createZufallsZahl();
    // The list-based selectWord: the deck's pick from the words it was given.
    void selectWordFromList(int index);
    // The deal again after the deck emptied its used-word list.
    void preventErrore();
    static int _isInArray(const QString &text, const QStringList &list) { return WordDeck::_isInArray(text, list); }
    void check(const QString &letter);
    void showAnswer();
    void makeunvisible(const QString &letter);
    void stoppuhrfunction();
    // The list-based screens start the stopwatch in their set-up; the two-player screen never does.
    void startStopwatch();

    // --- Helpers for the screens ----------------------------------------------
    // my_str and my_array for a word, as dealt.
    void takeWord(const QString &word);
    // No word can be dealt: nothing is built, keys are ignored, the screen is told.
    void reportNoWordToDeal();
    // Word counters back to 0, no word, and the board ready for the next one.
    void resetForNextWord();
    // Sets one element of arr3, filling any element before it with 0.
    void setResultElement(int index, const QVariant &value);
    // Replaces this screen by the next one, once: later ways out do nothing.
    void leaveFor(const QString &screen, const QVariant &data = {}, Slide slide = Slide::Forward);
    // The list-based screens' words and used-word list.
    WordDeck &deck() { return m_deck; }

    // --- State of the round -----------------------------------------------------
    QString my_str;
    QStringList my_array;
    int zufall = 0; // the index drawn for the deal
    int countMistakes = 0;
    int checkAllNumber = 0; // letters of the word revealed so far
    int gewonneneRunden = 0;
    qint64 aktuellerRekord = 0;
    qint64 gewonneneRundenInsgesamt = 0;
    qint64 gespielteRundenInsgesamt = 0;
    qint64 verloreneRundenInsgesamt = 0;
    // Not "found": true when this deal builds no word row now (nothing to deal, or the deck's pause).
    bool gefunden = false;
    QVariantList arr3; // the lost screen's data value: [seconds, words solved, record key]
    int zeit = 0;
    ScheduledTask *stoppuhr = nullptr;
    // No translations: the data value the previous screen handed over (a category key, an
    // own name, the two-player word), then the store keys of the word list, the record
    // and the used-word list.
    QString uebersetzungDataPrevView;
    QString uebersetzungGlobals1;
    QString uebersetzungGlobals2;
    QString uebersetzungGlobals3;
    QString uebersetzungRunde;
    QString uebersetzungRekord;
    QString uebersetzungCategory;

private:
    bool wordInPlay() const;
    void playSound(GameSound sound);
    void leaveGame(Slide slide);

    std::unique_ptr<BoardOperations> boardOperations;
    WordDeck m_deck;
    // Keys pressed since the word row was built; each counts once per word.
    QSet<QString> pressedLetters;
    bool wordRowShown = false;
    bool nothingToDeal = false;
    // A press is being checked: its own news tells what its deal changed.
    bool checkingPress = false;
    // The first deal is heard with the key that has the focus as the screen comes; later
    // ones, after the pause before a fresh word, by the announcer.
    BoardOperations::Heard dealHeard = BoardOperations::Heard::WithFocus;
    ScheduledTask *retry = nullptr;
    BoardLayout m_layout;
};

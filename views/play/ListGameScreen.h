#pragma once

#include "views/board/GameScreenBase.h"

#include <memory>

class GameBoard;

// The single-player game on a category's word list, shared by gameView (a
// built-in category) and ownCategoryView (one the player made): the words are
// dealt one after another with the pick that avoids repeats until the first lost
// word; the record and the lifetime counters are kept in the store as they change.
class ListGameScreen : public GameScreenBase
{
    Q_OBJECT
public:
    ListGameScreen(Services &services, const QVariant &dataValue);
    // On a board of the caller's: one that also records what the round asked of it, in tests.
    ListGameScreen(Services &services, const QVariant &dataValue, std::unique_ptr<GameBoard> ownBoard);

    void setUp() override;
    // Called by its category, as its label shows it.
    QString title() const override;
    QString backTarget() const override;

    GameBoard &gameBoard() const { return *m_board; }
    QString noWordNotice() const override;

protected:
    // Where the category's words lie, the name its record and used-word keys end
    // in, and the heading the player sees.
    virtual QString wordListKey() const = 0;
    virtual QString keySuffix() const = 0;
    virtual QString heading() const = 0;

    void selectWord(int index) override;
    void onWordSolved() override;
    void onRoundLost() override;
    void loadVerlorenView() override;
    QString onLeaveGame() override;

private:
    QStringList loadWordList();
    void showRound();

    GameBoard *m_board;
};

#pragma once

#include "GameScreenBase.h"

class GameBoard;

// The two-player round: the guesser plays the word the other player typed, on
// the same board and round logic as the single-player game. One word, then the
// result screen.
class MultiplayerView : public GameScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
public:
    MultiplayerView(Services &services, const QVariant &dataValue);

    void setUp() override;

    GameBoard &gameBoard() const { return *m_board; }
    int guesser() const { return SpielerAnDerReihe; }
    qint64 round() const { return RundenMultiplayer; }

protected:
    bool drawsIndex() const override { return false; }
    void selectWord(int index) override;
    void onWordSolved() override;
    void onRoundLost() override;
    void loadVerlorenView() override;
    QString onLeaveGame() override;

private:
    GameBoard *m_board;
    int SpielerAnDerReihe = 1;
    qint64 RundenMultiplayer = 1;
    qint64 gewonneneSpieler1 = 0;
    qint64 gewonneneSpieler2 = 0;
};

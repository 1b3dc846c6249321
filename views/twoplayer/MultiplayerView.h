#pragma once

#include "rules/WordRules.h"
#include "views/board/GameScreenBase.h"

// The two-player round: the guesser plays the word the other player typed, on
// the same board and round logic as the single-player game. One word, then the
// result screen.
class MultiplayerView : public GameScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "To spillere")
public:
    MultiplayerView(Services &services, const QVariant &dataValue);

    // The shortest word the entry hands over; the longest is what the board holds.
    static constexpr int minimumLength = int(WordRules::minLetters);
    // Whether a data value is a word this round can play: a text of 2 to 10
    // letters of the keyboard, in any case.
    static bool isPlayableWord(const QVariant &dataValue);

    void setUp() override;
    QString backTarget() const override;
    QString noWordNotice() const override;

    int guesser() const { return SpielerAnDerReihe; }
    qint64 round() const { return RundenMultiplayer; }

protected:
    Deal selectWord() override;
    std::optional<Exit> onWordSolved() override;
    void onRoundLost() override;
    Exit loadVerlorenView() override;
    QString onLeaveGame() override;

private:
    int SpielerAnDerReihe = 1; // the guesser: the player who did not type the word
    qint64 RundenMultiplayer = 1;
    qint64 gewonneneSpieler1 = 0;
    qint64 gewonneneSpieler2 = 0;
};

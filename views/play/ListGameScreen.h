#pragma once

#include "rules/WordDeck.h"
#include "views/board/GameScreenBase.h"

#include <QString>
#include <QVariantList>

#include <chrono>

class ScheduledTask;

// The single-player game on a category's word list, shared by gameView (a
// built-in category) and ownCategoryView (one the player made): the words are
// dealt one after another with the pick that avoids repeats until the first lost
// word; the record and the lifetime counters are kept in the store as they change,
// and a stopwatch counts the visit's seconds for the lost screen.
class ListGameScreen : public GameScreenBase
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds stopwatchTick{1000};

    ListGameScreen(Services &services, const QVariant &dataValue);

    void setUp() override;
    // Called by its category, as its label shows it.
    QString title() const override;
    QString backTarget() const override;

    QString noWordNotice() const override;

protected:
    // Where the category's words lie, the name its record and used-word keys end
    // in, and the heading the player sees.
    virtual QString wordListKey() const = 0;
    virtual QString keySuffix() const = 0;
    virtual QString heading() const = 0;

    Deal selectWord() override;
    std::optional<Exit> onWordSolved() override;
    void onRoundLost() override;
    Exit loadVerlorenView() override;
    QString onLeaveGame() override;

private:
    // The list-based pick: the deck's, from the drawn index on.
    Deal selectWordFromList(int index);
    // The deal again after the deck emptied its used-word list.
    void preventErrore();
    void stoppuhrfunction();
    // Sets one element of arr3, filling any element before it with 0.
    void setResultElement(int index, const QVariant &value);
    QStringList loadWordList();
    void showRound();

    WordDeck m_deck;
    int gewonneneRunden = 0;
    qint64 aktuellerRekord = 0;
    qint64 gewonneneRundenInsgesamt = 0;
    qint64 gespielteRundenInsgesamt = 0;
    qint64 verloreneRundenInsgesamt = 0;
    QVariantList arr3; // the lost screen's data value: [seconds, words solved, record key]
    int zeit = 0;      // seconds counted by the stopwatch
    ScheduledTask *retry = nullptr;
    // No translations: the store keys of the word list, the record and the used-word list,
    // then the board's texts.
    QString uebersetzungGlobals1;
    QString uebersetzungGlobals2;
    QString uebersetzungGlobals3;
    QString uebersetzungRunde;
    QString uebersetzungRekord;
    QString uebersetzungCategory;
};

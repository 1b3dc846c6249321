#include "views/play/ListGameScreen.h"

#include "framework/ScreenNames.h"
#include "framework/ScreenTitles.h"
#include "rules/WordRules.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"
#include "views/board/GameBoard.h"

ListGameScreen::ListGameScreen(Services &services, const QVariant &dataValue)
    : ListGameScreen(services, dataValue, std::make_unique<GameBoard>(services.scheduler))
{
}

ListGameScreen::ListGameScreen(Services &services, const QVariant &dataValue, std::unique_ptr<GameBoard> ownBoard)
    : GameScreenBase(services, dataValue, std::move(ownBoard)), m_board(static_cast<GameBoard *>(&board()))
{
}

void ListGameScreen::setUp()
{
    uebersetzungGlobals1 = wordListKey();
    uebersetzungGlobals2 = StoreKey::record(keySuffix());
    uebersetzungGlobals3 = StoreKey::usedWords(keySuffix());
    uebersetzungRunde = QStringLiteral("Rund:");
    uebersetzungRekord = QStringLiteral("Record:");
    uebersetzungCategory = heading();
    m_board->setCategoryText(uebersetzungCategory);

    deck().useWords(loadWordList(), uebersetzungGlobals3);
    aktuellerRekord = store().read(uebersetzungGlobals2).positiveOrZero();
    showRound();
    m_board->setRecordText(uebersetzungRekord + u' ' + QString::number(aktuellerRekord));
    // A category with nothing to play is a visit that never began: nothing is counted.
    if (!deck().hasWordToDeal()) {
        reportNoWordToDeal();
        return;
    }
    startStopwatch();
    gespielteRundenInsgesamt = store().raiseCounter(StoreKey::roundsPlayed);
    createZufallsZahl();
}

QString ListGameScreen::noWordNotice() const
{
    return QStringLiteral("Denne kategorien har ingen ord å spille ennå. "
                          "Legg til ord på høyst %1 bokstaver under «Egne kategorier».")
        .arg(WordRules::maxLetters);
}

QStringList ListGameScreen::loadWordList()
{
    const StoreValue stored = store().read(uebersetzungGlobals1);
    const TextList list = stored.list();
    if (!list)
        return {}; // not a list: nothing to play, and the value is left as it is
    // Words the board cannot hold are left out of the round, never out of the player's list:
    // a hand-edited or older store may hold them, and they are the player's.
    QStringList playable = *list;
    playable.removeIf([](const QString &word) { return word.size() > maxWordLength; });
    return playable;
}

void ListGameScreen::showRound()
{
    m_board->setRoundText(uebersetzungRunde + u' ' + QString::number(gewonneneRunden));
}

void ListGameScreen::selectWord(int index)
{
    selectWordFromList(index);
}

void ListGameScreen::onWordSolved()
{
    ++gewonneneRunden;
    gewonneneRundenInsgesamt = store().read(StoreKey::roundsWon).positiveOrZero() + 1;
    gespielteRundenInsgesamt = store().raiseCounter(StoreKey::roundsPlayed);
    showRound();
    store().write(StoreKey::roundsWon, gewonneneRundenInsgesamt);
    store().requestSave();
    resetForNextWord();
    // The record is stored the moment it is passed; the label keeps the old one this visit.
    if (gewonneneRunden > aktuellerRekord) {
        store().write(uebersetzungGlobals2, qint64(gewonneneRunden));
        store().requestSave();
    }
    createZufallsZahl();
}

void ListGameScreen::onRoundLost()
{
    setResultElement(1, gewonneneRunden);
    verloreneRundenInsgesamt = store().raiseCounter(StoreKey::roundsLost);
}

void ListGameScreen::loadVerlorenView()
{
    setResultElement(2, uebersetzungGlobals2);
    leaveFor(ScreenName::lost, arr3);
}

QString ListGameScreen::onLeaveGame()
{
    // The word in play counts as lost. A word already lost, whose reveal the player
    // cuts short, was counted at its tenth wrong letter; a visit that never began
    // has no word to count.
    if (!noWordToDeal() && countMistakes < mistakesToLose)
        verloreneRundenInsgesamt = store().raiseCounter(StoreKey::roundsLost);
    return ScreenName::chooseGame;
}

QString ListGameScreen::title() const
{
    return uebersetzungCategory;
}

QString ListGameScreen::backTarget() const
{
    return ScreenName::chooseGame;
}

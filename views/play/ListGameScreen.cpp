#include "views/play/ListGameScreen.h"

#include "framework/ScreenTitles.h"
#include "models/Models.h"
#include "rules/WordRules.h"
#include "store/StoreKeys.h"
#include "views/ScreenNames.h"

ListGameScreen::ListGameScreen(Services &services, const QVariant &dataValue)
    : GameScreenBase(services, dataValue), m_deck(services.store, services.random)
{
}

void ListGameScreen::setUp()
{
    uebersetzungGlobals1 = wordListKey();
    uebersetzungGlobals2 = LifetimeStats::recordKeyOf(keySuffix());
    uebersetzungGlobals3 = StoreKey::usedWords(keySuffix());
    uebersetzungRunde = QStringLiteral("Rund:");
    uebersetzungRekord = QStringLiteral("Record:");
    uebersetzungCategory = heading();
    gameBoard().setCategoryText(uebersetzungCategory);

    m_deck.useWords(loadWordList(), uebersetzungGlobals3);
    aktuellerRekord = models().stats.record(keySuffix());
    showRound();
    gameBoard().setRecordText(uebersetzungRekord + u' ' + QString::number(aktuellerRekord));
    // A category with nothing to play is a visit that never began: nothing is counted.
    if (!m_deck.hasWordToDeal()) {
        reportNoWordToDeal();
        return;
    }
    startRepeating(stopwatchTick, [this] { stoppuhrfunction(); });
    gespielteRundenInsgesamt = models().stats.countRoundPlayed();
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
    const TextList list = models().wordLists.words(uebersetzungGlobals1);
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
    gameBoard().setRoundText(uebersetzungRunde + u' ' + QString::number(gewonneneRunden));
}

GameScreenBase::Deal ListGameScreen::selectWord()
{
    if (retry) {
        retry->stop(); // a deal started another way makes a pending retry pointless
        retry = nullptr;
    }
    return selectWordFromList(m_deck.drawIndex());
}

GameScreenBase::Deal ListGameScreen::selectWordFromList(int index)
{
    const WordDeck::Pick pick = m_deck.pick(index);
    switch (pick.outcome) {
    case WordDeck::Outcome::NoWord:
        return Deal::none();
    case WordDeck::Outcome::Dealt:
        return Deal::of(pick.word);
    case WordDeck::Outcome::DealAfterPause:
        retry = startSingleShot(WordDeck::retryPause, [this] { preventErrore(); });
        return Deal::later();
    }
    return Deal::none();
}

void ListGameScreen::preventErrore()
{
    retry = nullptr;
    createZufallsZahl();
}

void ListGameScreen::stoppuhrfunction()
{
    ++zeit;
    setResultElement(0, zeit);
}

void ListGameScreen::setResultElement(int index, const QVariant &value)
{
    if (index < 0)
        return;
    while (arr3.size() <= index)
        arr3.append(0);
    arr3[index] = value;
}

std::optional<GameScreenBase::Exit> ListGameScreen::onWordSolved()
{
    ++gewonneneRunden;
    LifetimeStats &stats = models().stats;
    gewonneneRundenInsgesamt = stats.countRoundWon();
    gespielteRundenInsgesamt = stats.roundsPlayed();
    showRound();
    // The record is stored the moment it is passed; the label keeps the old one this visit.
    stats.raiseRecord(keySuffix(), gewonneneRunden);
    return std::nullopt; // the next word, at once
}

void ListGameScreen::onRoundLost()
{
    setResultElement(1, gewonneneRunden);
    verloreneRundenInsgesamt = models().stats.countRoundLost();
}

GameScreenBase::Exit ListGameScreen::loadVerlorenView()
{
    setResultElement(2, uebersetzungGlobals2);
    return {ScreenName::VerlorenView, arr3};
}

QString ListGameScreen::onLeaveGame()
{
    // The word in play counts as lost. A word already lost, whose reveal the player
    // cuts short, was counted at its tenth wrong letter; a visit that never began
    // has no word to count.
    if (!noWordToDeal() && !wordLost())
        verloreneRundenInsgesamt = models().stats.countRoundLost();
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

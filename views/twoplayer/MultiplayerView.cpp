#include "views/twoplayer/MultiplayerView.h"

#include "framework/ScreenNavigator.h"
#include "models/Models.h"
#include "rules/WordRules.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"

MultiplayerView::MultiplayerView(Services &services, const QVariant &dataValue) : GameScreenBase(services, dataValue) {}

void MultiplayerView::setUp()
{
    TwoPlayerMatch &match = models().match;
    gewonneneSpieler1 = match.winsOfPlayer1();
    gewonneneSpieler2 = match.winsOfPlayer2();
    RundenMultiplayer = match.beginRound();
    // The guesser is the player who did not type the word.
    SpielerAnDerReihe = match.otherPlayer();

    gameBoard().setRoundText(QStringLiteral("Spiller ") + QString::number(SpielerAnDerReihe));
    gameBoard().setRecordText(QStringLiteral("Rund: ") + QString::number(RundenMultiplayer));
    gameBoard().setCategoryText(QString());
    createZufallsZahl();
}

bool MultiplayerView::isPlayableWord(const QVariant &dataValue)
{
    if (dataValue.typeId() != QMetaType::QString)
        return false;
    const QString folded = WordRules::foldCase(dataValue.toString());
    return folded.size() >= minimumLength && WordRules::fitsTheBoard(folded);
}

GameScreenBase::Deal MultiplayerView::selectWord()
{
    // The typed word is the only word; one the board cannot show is reported, not
    // played. There is no used-word list here, so its marker "nix" is a word like any.
    if (!isPlayableWord(dataValue()))
        return Deal::none();
    return Deal::of(uebersetzungDataPrevView);
}

QString MultiplayerView::noWordNotice() const
{
    return QStringLiteral("Dette ordet kan ikke spilles. Et ord har %1 til %2 bokstaver fra A til Å. "
                          "Trykk på pilen for å gå til menyen.")
        .arg(WordRules::minLetters)
        .arg(WordRules::maxLetters);
}

std::optional<GameScreenBase::Exit> MultiplayerView::onWordSolved()
{
    models().match.scoreFor(SpielerAnDerReihe);
    // The result screen comes at once and takes the focus, which would cut the board's news
    // short: the solve is said there, before the score.
    services().navigator.handOver(QStringLiteral("Løst: %1").arg(word().toUpper()));
    return Exit{ScreenName::ErgebnisMultiplayerView};
}

void MultiplayerView::onRoundLost()
{
    // A lost word scores for nobody.
}

GameScreenBase::Exit MultiplayerView::loadVerlorenView()
{
    return {ScreenName::ErgebnisMultiplayerView};
}

QString MultiplayerView::onLeaveGame()
{
    return ScreenName::quibbet_esHomeView;
}

QString MultiplayerView::backTarget() const
{
    return ScreenName::quibbet_esHomeView;
}

#include "views/board/GameScreenBase.h"

#include "framework/ScreenMetrics.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

#include <utility>

namespace {

using WordRules::foldCase;

// What a key passes: one of the keyboard's letters in upper case.
bool isKeyLetter(const QString &letter)
{
    return letter.size() == 1 && letter.at(0).isUpper() && WordRules::isKeyboardLetter(letter.at(0).toLower());
}

} // namespace

GameScreenBase::GameScreenBase(Services &services, QVariant dataValue, std::unique_ptr<BoardOperations> board)
    : Screen(services, std::move(dataValue)),
      uebersetzungDataPrevView(Screen::dataValue().toString()),
      boardOperations(std::move(board)),
      m_deck(services.store, services.random)
{
}

GameScreenBase::~GameScreenBase() = default;

void GameScreenBase::createZufallsZahl()
{
    if (!acceptsInput() || changingScreens())
        return;
    if (retry) {
        retry->stop(); // a deal started another way makes a pending retry pointless
        retry = nullptr;
    }
    wordRowShown = false;
    if (drawsIndex())
        zufall = m_deck.drawIndex();
    my_str.clear();
    selectWord(zufall);
    if (my_array.size() <= maxWordLength && !gefunden) {
        pressedLetters.clear();
        board().buildWordRow(my_array);
        wordRowShown = true;
        if (nothingToDeal) {
            nothingToDeal = false;
            emit noWordToDealChanged();
        }
    }
    if (checkingPress)
        return;
    board().announce(dealHeard);
    dealHeard = BoardOperations::Heard::ByAnnouncer;
}

void GameScreenBase::selectWordFromList(int index)
{
    my_array.clear();
    my_str.clear();
    const WordDeck::Pick pick = m_deck.pick(index);
    zufall = pick.index;
    switch (pick.outcome) {
    case WordDeck::Outcome::NoWord:
        reportNoWordToDeal();
        return;
    case WordDeck::Outcome::Dealt:
        takeWord(pick.word);
        gefunden = false;
        return;
    case WordDeck::Outcome::DealAfterPause:
        takeWord(pick.word);
        gefunden = true;
        retry = startSingleShot(WordDeck::retryPause, [this] { preventErrore(); });
        return;
    }
}

void GameScreenBase::preventErrore()
{
    retry = nullptr;
    createZufallsZahl();
}

QString GameScreenBase::noWordNotice() const
{
    return QStringLiteral("Det er ingen ord å spille her.");
}

void GameScreenBase::takeWord(const QString &word)
{
    my_str = foldCase(word);
    my_array.clear();
    my_array.reserve(my_str.size());
    for (const QChar c : std::as_const(my_str))
        my_array.append(QString(c));
}

void GameScreenBase::reportNoWordToDeal()
{
    my_str.clear();
    my_array.clear();
    gefunden = true;
    if (nothingToDeal)
        return;
    nothingToDeal = true;
    emit noWordToDealChanged();
    onNoWordToDeal();
}

bool GameScreenBase::wordInPlay() const
{
    return acceptsInput() && !changingScreens() && wordRowShown && checkAllNumber < my_array.size()
           && countMistakes < mistakesToLose;
}

void GameScreenBase::pressKey(const QString &letter)
{
    // Keys count only while a word is on the board to be guessed (not in the pause
    // before a fresh word, nor after the word is over), and once per word each.
    if (!wordInPlay() || !isKeyLetter(letter))
        return;
    if (pressedLetters.contains(letter)) {
        board().tellAlreadyTried(letter);
        return;
    }
    pressedLetters.insert(letter);
    checkingPress = true;
    makeunvisible(letter);
    check(letter);
    checkingPress = false;
    // A press that ends the screen (a two-player solve) is told by the screen that comes.
    if (!changingScreens())
        board().announce(BoardOperations::Heard::ByAnnouncer);
}

void GameScreenBase::makeunvisible(const QString &letter)
{
    board().hideKey(letter);
}

void GameScreenBase::check(const QString &letter)
{
    const QString folded = foldCase(letter);
    int hits = 0;
    for (int i = 0; i < my_array.size(); ++i) {
        if (my_array.at(i) != folded)
            continue;
        board().showSlot(i + 1);
        if (i == 0)
            board().upperCaseFirstSlot();
        ++hits;
        ++checkAllNumber;
    }
    if (hits == 0) {
        ++countMistakes;
        board().showGallowsStage(countMistakes);
    }
    if (checkAllNumber == my_array.size()) {
        playSound(GameSound::Win);
        onWordSolved();
    }
    if (countMistakes == mistakesToLose) {
        onRoundLost();
        playSound(GameSound::Lose);
        showAnswer();
    }
}

void GameScreenBase::showAnswer()
{
    board().reveal();
    startSingleShot(revealPause, [this] {
        if (!changingScreens())
            loadVerlorenView();
    });
}

void GameScreenBase::playSound(GameSound sound)
{
    if (store().read(StoreKey::soundOn).text() == StoreKey::soundOnValue)
        services().sounds.play(sound);
}

void GameScreenBase::startStopwatch()
{
    if (!stoppuhr)
        stoppuhr = startRepeating(stopwatchTick, [this] { stoppuhrfunction(); });
}

void GameScreenBase::stoppuhrfunction()
{
    ++zeit;
    setResultElement(0, zeit);
}

void GameScreenBase::setResultElement(int index, const QVariant &value)
{
    if (index < 0)
        return;
    while (arr3.size() <= index)
        arr3.append(0);
    arr3[index] = value;
}

void GameScreenBase::resetForNextWord()
{
    countMistakes = 0;
    checkAllNumber = 0;
    my_str.clear();
    my_array.clear();
    wordRowShown = false;
    board().resetForNextWord();
}

void GameScreenBase::onLeft()
{
    board().stopAnimations();
}

void GameScreenBase::layOut()
{
    setLayout(m_layout, BoardLayout::forScreen(*metrics()));
}

void GameScreenBase::backHanlder()
{
    leaveGame(Slide::Back);
}

void GameScreenBase::view1_backKeyPressedHandler()
{
    leaveGame(Slide::Back);
}

bool GameScreenBase::backKeyPressed()
{
    view1_backKeyPressedHandler();
    // Once a way out is taken the key must not pop a second screen.
    return changingScreens();
}

void GameScreenBase::leaveGame(Slide slide)
{
    // Whichever way out comes first is the only one: a second tap or key during
    // the screen change, or after the hand-over began, changes nothing.
    if (!acceptsInput() || changingScreens())
        return;
    leaveFor(onLeaveGame(), {}, slide);
}

void GameScreenBase::leaveFor(const QString &screen, const QVariant &data, Slide slide)
{
    replaceWith(screen, data, slide);
}

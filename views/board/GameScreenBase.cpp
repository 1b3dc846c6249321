#include "views/board/GameScreenBase.h"

#include "framework/ScreenMetrics.h"
#include "models/Models.h"
#include "store/PropertyStore.h"

#include <utility>

namespace {

using WordRules::foldCase;

// What a key passes: one of the keyboard's letters in upper case.
bool isKeyLetter(const QString &letter)
{
    // The size test comes first, so at(0) is never reached on an empty string.
    return letter.size() == 1 && letter.at(0).isUpper() && WordRules::isKeyboardLetter(letter.at(0).toLower());
}

QStringList lettersOf(const QString &word)
{
    QStringList letters;
    letters.reserve(word.size());
    for (const QChar c : word)
        letters.append(QString(c));
    return letters;
}

} // namespace

GameScreenBase::GameScreenBase(Services &services, QVariant dataValue)
    : Screen(services, std::move(dataValue)),
      uebersetzungDataPrevView(Screen::dataValue().toString()),
      m_board(std::make_unique<GameBoard>(services.scheduler))
{
}

GameScreenBase::~GameScreenBase() = default;

void GameScreenBase::createZufallsZahl()
{
    if (!acceptsInput() || changingScreens())
        return;
    wordRowShown = false;
    my_str.clear();
    my_array.clear();
    const Deal deal = selectWord();
    switch (deal.kind) {
    case Deal::Kind::None:
        reportNoWordToDeal();
        break;
    case Deal::Kind::Later:
        break;
    case Deal::Kind::Word:
        my_str = deal.word;
        my_array = lettersOf(my_str);
        if (my_array.size() > maxWordLength)
            break; // never reaches the board: the pick keeps such words out
        pressedLetters.clear();
        m_board->buildWordRow(my_array);
        wordRowShown = true;
        if (nothingToDeal) {
            nothingToDeal = false;
            emit noWordToDealChanged();
        }
        break;
    }
    if (checkingPress)
        return;
    m_board->announce(dealHeard);
    dealHeard = GameBoard::Heard::ByAnnouncer;
}

QString GameScreenBase::noWordNotice() const
{
    return QStringLiteral("Det er ingen ord å spille her.");
}

void GameScreenBase::reportNoWordToDeal()
{
    my_str.clear();
    my_array.clear();
    if (nothingToDeal)
        return;
    nothingToDeal = true;
    emit noWordToDealChanged();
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
        m_board->tellAlreadyTried(letter);
        return;
    }
    pressedLetters.insert(letter);
    checkingPress = true;
    makeunvisible(letter);
    check(letter);
    checkingPress = false;
    // A press that ends the screen (a two-player solve) is told by the screen that comes.
    if (!changingScreens())
        m_board->announce(GameBoard::Heard::ByAnnouncer);
}

void GameScreenBase::makeunvisible(const QString &letter)
{
    m_board->hideKey(letter);
}

void GameScreenBase::check(const QString &letter)
{
    const QString folded = foldCase(letter);
    int hits = 0;
    for (int i = 0; i < my_array.size(); ++i) {
        if (my_array.at(i) != folded)
            continue;
        m_board->showSlot(i + 1);
        if (i == 0)
            m_board->upperCaseFirstSlot();
        ++hits;
        ++checkAllNumber;
    }
    if (hits == 0) {
        ++countMistakes;
        m_board->showGallowsStage(countMistakes);
    }
    // A press that completes the word is a hit: it never also loses it.
    if (checkAllNumber == my_array.size()) {
        playSound(GameSound::Win);
        if (const std::optional<Exit> exit = onWordSolved()) {
            leaveFor(*exit);
            return;
        }
        resetForNextWord();
        createZufallsZahl();
    } else if (countMistakes == mistakesToLose) {
        onRoundLost();
        playSound(GameSound::Lose);
        showAnswer();
    }
}

void GameScreenBase::showAnswer()
{
    m_board->reveal();
    startSingleShot(revealPause, [this] {
        if (!changingScreens())
            leaveFor(loadVerlorenView());
    });
}

void GameScreenBase::playSound(GameSound sound)
{
    if (models().settings.soundOn())
        services().sounds.play(sound);
}

void GameScreenBase::resetForNextWord()
{
    countMistakes = 0;
    checkAllNumber = 0;
    my_str.clear();
    my_array.clear();
    wordRowShown = false;
    m_board->resetForNextWord();
}

void GameScreenBase::onLeft()
{
    m_board->stopAnimations();
}

void GameScreenBase::layOut()
{
    setLayout(m_layout, BoardLayout::forScreen(*metrics()));
}

void GameScreenBase::backHanlder()
{
    leaveGame(Slide::Back);
}

void GameScreenBase::leaveGame(Slide slide)
{
    // Whichever way out comes first is the only one: a second tap or key during
    // the screen change, or after the hand-over began, changes nothing.
    if (!acceptsInput() || changingScreens())
        return;
    leaveFor({onLeaveGame()}, slide);
}

void GameScreenBase::leaveFor(const Exit &exit, Slide slide)
{
    replaceWith(exit.screen, exit.data, slide);
}

#include "GameScreenBase.h"

#include "app/ScreenMetrics.h"
#include "app/ScreenNavigator.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using WordRules::fitsTheBoard;
using WordRules::foldCase;

// What a key passes: one of the keyboard's letters in upper case.
bool isKeyLetter(const QString &letter)
{
    return letter.size() == 1 && letter.at(0).isUpper() && WordRules::isKeyboardLetter(letter.at(0).toLower());
}

} // namespace

GameScreenBase::GameScreenBase(Services &services, QVariant dataValue, std::unique_ptr<BoardOperations> board)
    : Screen(services, std::move(dataValue)), uebersetzungDataPrevView(Screen::dataValue().toString()),
      boardOperations(std::move(board))
{
}

GameScreenBase::~GameScreenBase() = default;

int GameScreenBase::indexForDraw(double r, int count)
{
    const double scaled = std::round(r * count); // halves away from zero, upward for r ≥ 0
    // A source that strays outside [0, 1) still yields an index the pick can read.
    if (!(scaled > 0))
        return 0;
    return scaled >= count ? count : int(scaled);
}

int GameScreenBase::_isInArray(const QString &text, const QStringList &list)
{
    return int(list.indexOf(text));
}

void GameScreenBase::createZufallsZahl()
{
    if (!acceptsInput() || leaving)
        return;
    if (retry) {
        retry->stop(); // a deal started another way makes a pending retry pointless
        retry = nullptr;
    }
    wordRowShown = false;
    if (drawsIndex())
        zufall = drawIndex();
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
}

int GameScreenBase::drawIndex() const
{
    return indexForDraw(services().random.next(), int(allWordsCategory.size()));
}

void GameScreenBase::selectWordFromList(int index)
{
    my_array.clear();
    my_str.clear();
    loadSucceededWords();
    if (!hasWordToDeal()) {
        reportNoWordToDeal();
        return;
    }
    const int count = int(allWordsCategory.size());
    // Words hit that cannot be dealt now are followed by a fresh draw within the same deal.
    for (int draws = 1;; ++draws) {
        // The top half-unit rounds up to count, which reads as the last word.
        const int position = std::clamp(index, 0, count - 1);
        takeWord(allWordsCategory.at(position));
        if (fitsTheBoard(my_str)) {
            if (_isInArray(my_str, succeededWords) < 0) {
                gefunden = false;
                succeededWords.append(my_str);
                saveSucceededWords();
                return;
            }
            gefunden = true;
            // Nearly used up, or no fresh word left at all (which long words can hide
            // from the count): start the cycle again and deal after a short pause.
            if (succeededWords.size() + resetMargin >= count || !hasFreshWord()) {
                succeededWords = QStringList{sentinel};
                saveSucceededWords();
                retry = startSingleShot(retryPause, [this] { preventErrore(); });
                return;
            }
        }
        if (draws == maxDrawsPerDeal) {
            dealNextFreshWordFrom(position);
            return;
        }
        zufall = index = drawIndex();
    }
}

void GameScreenBase::dealNextFreshWordFrom(int position)
{
    if (!hasFreshWord()) {
        succeededWords = QStringList{sentinel};
        saveSucceededWords();
    }
    const int count = int(allWordsCategory.size());
    for (int step = 0; step < count; ++step) {
        takeWord(allWordsCategory.at((position + step) % count));
        if (fitsTheBoard(my_str) && _isInArray(my_str, succeededWords) < 0) {
            gefunden = false;
            succeededWords.append(my_str);
            saveSucceededWords();
            return;
        }
    }
    reportNoWordToDeal(); // not reached while the list holds a word to deal
}

void GameScreenBase::preventErrore()
{
    retry = nullptr;
    createZufallsZahl();
}

void GameScreenBase::loadSucceededWords()
{
    const StoreValue stored = store().read(uebersetzungGlobals3);
    const TextList list = stored.list();
    if (list && !list->isEmpty() && list->first() == sentinel) {
        succeededWords = *list;
        return;
    }
    // Missing, or a list that lost its marker: start it with the marker, keeping any words it held.
    succeededWords = list ? *list : QStringList();
    succeededWords.prepend(sentinel);
    saveSucceededWords();
}

void GameScreenBase::saveSucceededWords()
{
    store().write(uebersetzungGlobals3, makeTextList(succeededWords));
    store().save();
}

bool GameScreenBase::hasWordToDeal() const
{
    return WordRules::hasDealableWord(allWordsCategory);
}

bool GameScreenBase::hasFreshWord() const
{
    return std::any_of(allWordsCategory.begin(), allWordsCategory.end(), [this](const QString &word) {
        const QString folded = foldCase(word);
        return fitsTheBoard(folded) && _isInArray(folded, succeededWords) < 0;
    });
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
    return acceptsInput() && !leaving && wordRowShown && checkAllNumber < my_array.size()
           && countMistakes < mistakesToLose;
}

void GameScreenBase::pressKey(const QString &letter)
{
    // Keys count only while a word is on the board to be guessed (not in the pause
    // before a fresh word, nor after the word is over), and once per word each.
    if (!wordInPlay() || !isKeyLetter(letter) || pressedLetters.contains(letter))
        return;
    pressedLetters.insert(letter);
    makeunvisible(letter);
    check(letter);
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
        if (!leaving)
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
    return leaving;
}

void GameScreenBase::leaveGame(Slide slide)
{
    // Whichever way out comes first is the only one: a second tap or key during
    // the screen change, or after the hand-over began, changes nothing.
    if (!acceptsInput() || leaving)
        return;
    leaveFor(onLeaveGame(), {}, slide);
}

void GameScreenBase::leaveFor(const QString &screen, const QVariant &data, Slide slide)
{
    if (leaving || !services().navigator.hasScreen(screen))
        return;
    leaving = true;
    replaceWith(screen, data, slide);
}

/*
 * Keeps a round's visible state in lists indexed by slot or key, and turns it into texts for
 * screen readers. The mutators store their changes before they signal, so a handler that reads
 * back sees the new state. For the next word, resetForNextWord() comes before buildWordRow(),
 * since the tried letters are emptied only by the reset. announce() comes last: it builds the news
 * from flags the mutators left behind and then clears them, whereas the summary is worked out
 * afresh from the current state whenever it is read.
 */
#include "views/board/GameBoard.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

// Flattens the keyboard rows once, on first use. A letter's position here is also its index in
// m_keyShown and in the navigation methods, so the rows must hold keyCount letters in all.
const QStringList &GameBoard::letters()
{
    static const QStringList all = [] {
        QStringList flat;
        for (const QStringList &row : BoardLayout::keyRows())
            flat += row;
        return flat;
    }();
    return all;
}

// "B" gives "keys/buchstabeB"; the letters in the table have picture names that do not contain the
// letter itself.
QString GameBoard::pictureOf(const QString &letter)
{
    static const QHash<QString, QString> extra{
        {QStringLiteral("Å"), QStringLiteral("buchstabeAKreis")},
        {QStringLiteral("Æ"), QStringLiteral("buchstabeAundE")},
        {QStringLiteral("Ø"), QStringLiteral("buchstabeOdurchgestrichen")},
    };
    return QStringLiteral("keys/") + extra.value(letter, QStringLiteral("buchstabe") + letter);
}

// Stages count from 1 and the array from 0: stage 3 reads segmentStarts[2], frame 18. A stage out
// of range falls back to the still frame.
int GameBoard::stageStartFrame(int stage)
{
    if (stage <= 0 || stage > lastStage)
        return GallowsClip::stillFrame;
    return GallowsClip::segmentStarts[std::size_t(stage - 1)];
}

GameBoard::GameBoard(Scheduler &scheduler, QObject *parent)
    : QObject(parent),
      m_gallows(scheduler),
      m_slotTexts(slotCount),
      m_slotShown(slotCount, false),
      m_slotMissed(slotCount, false),
      m_keyShown(keyCount, true)
{
    // The summary is put together from all these parts, so a change in one of them makes it stale.
    // A new part of the summary needs its signal added here.
    for (const auto change :
         {&GameBoard::slotsChanged, &GameBoard::keysChanged, &GameBoard::gallowsStageChanged,
          &GameBoard::categoryTextChanged, &GameBoard::roundTextChanged, &GameBoard::recordTextChanged})
        connect(this, change, this, &GameBoard::summaryTextChanged);
}

void GameBoard::buildWordRow(const QStringList &letters)
{
    // wort11 never holds a letter: a longer word than the board takes is cut, not overrun.
    m_dashCount = int(std::min<qsizetype>(letters.size(), slotCount - 1));
    // All the slots are rewritten, so a short word leaves no letters of a longer one behind: after
    // four letters, slots 5 to 11 are empty.
    for (int i = 0; i < slotCount; ++i)
        m_slotTexts[i] = i < m_dashCount ? letters.at(i) : QString();
    m_slotShown.fill(false);
    m_slotMissed.fill(false);
    // Both flags are set before the signals, because slotsChanged also refreshes the summary,
    // which leaves the word out while no row is in play.
    m_rowInPlay = true;
    m_rowDealt = true;
    emit slotsChanged();
    emit wordRowBuilt();
}

void GameBoard::showSlot(int n)
{
    if (n < 1 || n > slotCount || m_slotShown.at(n - 1))
        return;
    m_slotShown[n - 1] = true;
    // Only slots under a dash count towards a solved word. The word is kept now because the next
    // buildWordRow() overwrites the texts before announce() gets to tell it.
    if (std::all_of(m_slotShown.cbegin(), m_slotShown.cbegin() + m_dashCount, [](bool shown) { return shown; }))
        m_solvedWord = wholeWord();
    emit slotsChanged();
}

void GameBoard::upperCaseFirstSlot()
{
    const QString upper = m_slotTexts.first().toUpper();
    if (upper == m_slotTexts.first())
        return;
    m_slotTexts.first() = upper;
    emit slotsChanged();
}

// The clip moves even when the stage stays the same, so asking for stage 3 twice plays its part
// again without a second signal. The first call signals even for stage 0, since it turns
// m_gallowsShown on.
void GameBoard::showGallowsStage(int stage)
{
    if (stage < 0 || stage > lastStage)
        return;
    const int frame = stageStartFrame(stage);
    if (stage == 0)
        m_gallows.jump(frame);
    else
        m_gallows.play(frame);
    if (m_gallowsShown && m_gallowsStage == stage)
        return;
    m_gallowsShown = true;
    m_gallowsStage = stage;
    emit gallowsStageChanged();
}

void GameBoard::hideKey(const QString &letter)
{
    const qsizetype index = letters().indexOf(letter.toUpper());
    if (index < 0 || !m_keyShown.at(index))
        return;
    // Reached only for a key still shown, so a letter enters m_tried once per word; keys hidden by
    // reveal() never count as tried.
    m_tried.append(letters().at(index));
    m_keyShown[index] = false;
    emit keysChanged();
}

// Leaves m_solvedWord alone, so a word just solved can still be told along with the next one.
void GameBoard::resetForNextWord()
{
    m_rowInPlay = false;
    m_tried.clear();
    hideAllSlots();
    setAllKeysShown(true);
    showGallowsStage(0);
    // The helpers stay silent where nothing changed, yet the summary has lost its word part
    // through m_rowInPlay, so it is signalled here in any case.
    emit summaryTextChanged();
}

void GameBoard::reveal()
{
    setAllKeysShown(false);
    // The letters not found are told apart, also if the word is revealed twice.
    QList<bool> missed(slotCount, false);
    // With K and A of KATT found, slots 3 and 4 become missed. On a second call every slot is
    // shown, and only the old marks keep those two.
    for (int i = 0; i < m_dashCount; ++i)
        missed[i] = m_slotMissed.at(i) || !m_slotShown.at(i);
    const QList<bool> shown(slotCount, true);
    if (shown == m_slotShown && missed == m_slotMissed)
        return;
    m_slotShown = shown;
    m_slotMissed = missed;
    emit slotsChanged();
}

void GameBoard::hideAllSlots()
{
    const QList<bool> none(slotCount, false);
    if (m_slotShown == none && m_slotMissed == none)
        return;
    m_slotShown = none;
    m_slotMissed = none;
    emit slotsChanged();
}

void GameBoard::setAllKeysShown(bool shown)
{
    if (std::all_of(m_keyShown.cbegin(), m_keyShown.cend(), [shown](bool s) { return s == shown; }))
        return;
    m_keyShown.fill(shown);
    emit keysChanged();
}

QStringList GameBoard::keyPictures() const
{
    QStringList pictures;
    for (const QString &letter : letters())
        pictures.append(pictureOf(letter));
    return pictures;
}

// Expects the capital as it stands on the key; unlike hideKey(), it does not convert the case.
bool GameBoard::isKeyShown(const QString &letter) const
{
    const qsizetype index = letters().indexOf(letter);
    return index >= 0 && m_keyShown.at(index);
}

void GameBoard::setCategoryText(const QString &text)
{
    if (text == m_categoryText)
        return;
    m_categoryText = text;
    emit categoryTextChanged();
}

void GameBoard::setRoundText(const QString &text)
{
    if (text == m_roundText)
        return;
    m_roundText = text;
    emit roundTextChanged();
}

void GameBoard::setRecordText(const QString &text)
{
    if (text == m_recordText)
        return;
    m_recordText = text;
    emit recordTextChanged();
}

QString GameBoard::wordRowText() const
{
    QStringList shown;
    for (int i = 0; i < m_dashCount; ++i)
        shown.append(m_slotShown.at(i) ? m_slotTexts.at(i).toUpper() : QStringLiteral("strek"));
    return shown.join(QLatin1Char(' '));
}

QString GameBoard::wholeWord() const
{
    QString word;
    for (int i = 0; i < m_dashCount; ++i)
        word += m_slotTexts.at(i).toUpper();
    return word;
}

// Judged by the missed letters, not by the shown slots: a word found in full does not count as
// revealed, even after reveal().
bool GameBoard::wordRevealed() const
{
    return std::any_of(m_slotMissed.cbegin(), m_slotMissed.cend(), [](bool missed) { return missed; });
}

namespace {

QString letterCount(int count)
{
    return count == 1 ? QStringLiteral("1 bokstav") : QStringLiteral("%1 bokstaver").arg(count);
}

// "B", "B og C", "B, C og D".
QString listed(const QStringList &items)
{
    // A single item would otherwise come out as " og B", and last() needs a list that is not
    // empty.
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" og ") + items.last();
}

} // namespace

QString GameBoard::placeText() const
{
    QStringList labels;
    for (const QString &label : {m_categoryText, m_roundText, m_recordText})
        if (!label.isEmpty())
            labels.append(label);
    return labels.join(QStringLiteral(". "));
}

// Walks the keyboard's letters rather than m_tried, so the result is in keyboard order, not in the
// order of the presses.
QStringList GameBoard::wrongLetters() const
{
    const QString word = wholeWord();
    QStringList wrong;
    for (const QString &letter : letters())
        if (m_tried.contains(letter) && !word.contains(letter))
            wrong.append(letter);
    return wrong;
}

// With only the category "Dyr" set, K of KATT found and B tried at stage 1, it reads "Dyr. Ordet
// har 4 bokstaver: K strek strek strek. Feil bokstav: B. 1 av 10 feil."
QString GameBoard::summaryText() const
{
    QStringList parts;
    if (const QString place = placeText(); !place.isEmpty())
        parts.append(place);
    if (m_rowInPlay) {
        if (wordRevealed())
            parts.append(QStringLiteral("Ordet var %1").arg(wholeWord()));
        else
            parts.append(QStringLiteral("Ordet har %1: %2").arg(letterCount(m_dashCount), wordRowText()));
        const QStringList wrong = wrongLetters();
        if (wrong.isEmpty())
            parts.append(QStringLiteral("Ingen feil bokstaver"));
        else
            parts.append((wrong.size() == 1 ? QStringLiteral("Feil bokstav: ") : QStringLiteral("Feil bokstaver: "))
                         + listed(wrong));
        parts.append(wrongCountText());
    }
    return parts.isEmpty() ? QString() : parts.join(QStringLiteral(". ")) + u'.';
}

// Changes nothing itself; announce() clears the flags it reads. A solved word goes in front of the
// next deal, as in "Løst: KATT. Nytt ord med 5 bokstaver", and stands alone if the row was set
// aside and none dealt yet.
QString GameBoard::newsText() const
{
    QStringList parts;
    if (m_rowDealt && !m_placeTold && !placeText().isEmpty())
        parts.append(placeText());
    if (!m_solvedWord.isEmpty() && m_rowInPlay && !m_rowDealt) {
        // The last word of a round, which stays on the board.
        parts.append(QStringLiteral("Løst: %1, %2").arg(m_solvedWord, wrongCountText()));
        return parts.join(QStringLiteral(". "));
    }
    if (!m_solvedWord.isEmpty())
        parts.append(QStringLiteral("Løst: %1").arg(m_solvedWord));
    if (!m_rowInPlay) // nothing to guess until the next word is dealt
        return parts.join(QStringLiteral(". "));
    if (wordRevealed())
        parts.append(QStringLiteral("Ordet var %1, %2").arg(wholeWord(), wrongCountText()));
    else if (m_rowDealt)
        parts.append(QStringLiteral("Nytt ord med %1").arg(letterCount(m_dashCount)));
    else
        parts.append(QStringLiteral("%1, %2").arg(wordRowText(), wrongCountText()));
    return parts.join(QStringLiteral(". "));
}

void GameBoard::announce(Heard heard)
{
    // Must be read before the flags below are cleared, as they decide what the news says. They are
    // cleared even when there is no news, so nothing old leaks into the next announcement.
    const QString news = newsText();
    if (m_focusHandedOn)
        heard = Heard::WithFocus;
    m_focusHandedOn = false;
    m_placeTold = m_placeTold || m_rowDealt;
    m_rowDealt = false;
    m_solvedWord.clear();
    if (news.isEmpty())
        return;
    if (news != m_spokenState) {
        m_spokenState = news;
        emit spokenStateChanged();
    }
    // The news takes one route only: the announcer's branch empties the focus news, so the focused
    // control does not repeat it. The announcer is signalled even if the text equals the last one.
    if (heard == Heard::WithFocus) {
        setFocusNews(news);
    } else {
        setFocusNews(QString());
        emit announced(news);
    }
}

void GameBoard::tellAlreadyTried(const QString &letter)
{
    emit announced(QStringLiteral("%1 er allerede prøvd").arg(letter.toUpper()));
}

bool GameBoard::answerSummaryKey(int key, const QString &text, int modifiers)
{
    // Shift is left out of the check, since many keyboard layouts need it to type "?".
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key != Qt::Key_F1 && text != u'?')
        return false;
    emit announced(summaryText());
    return true;
}

void GameBoard::forgetFocusNews()
{
    setFocusNews(QString());
}

void GameBoard::setFocusNews(const QString &news)
{
    if (news == m_focusNews)
        return;
    m_focusNews = news;
    emit focusNewsChanged();
}

int GameBoard::keyBeside(int index) const
{
    if (index < 0 || index >= keyCount)
        return -1;
    if (m_keyShown.at(index))
        return index;
    for (int i = index + 1; i < keyCount; ++i)
        if (m_keyShown.at(i))
            return i;
    for (int i = index - 1; i >= 0; --i)
        if (m_keyShown.at(i))
            return i;
    return -1;
}

// Only the signs of the steps matter, and a row step takes precedence over a column step. With
// both 0 the answer is -1.
int GameBoard::keyToward(int from, int rowStep, int columnStep) const
{
    if (from < 0 || from >= keyCount)
        return -1;
    if (rowStep == 0) {
        const int step = columnStep < 0 ? -1 : 1;
        for (int i = from + step; columnStep != 0 && i >= 0 && i < keyCount; i += step)
            if (m_keyShown.at(i))
                return i;
        return -1;
    }
    // Each key's row and column in the keyboard's rows.
    std::vector<std::pair<int, int>> places;
    // Filled in the same order as letters(), so places[i] belongs to key i.
    for (int r = 0; r < int(BoardLayout::keyRows().size()); ++r)
        for (int c = 0; c < int(BoardLayout::keyRows().at(std::size_t(r)).size()); ++c)
            places.emplace_back(r, c);
    const auto [row, column] = places.at(std::size_t(from));
    const int step = rowStep < 0 ? -1 : 1;
    for (int r = row + step; r >= 0 && r < int(BoardLayout::keyRows().size()); r += step) {
        int best = -1;
        for (int i = 0; i < keyCount; ++i) {
            const auto [keyRow, keyColumn] = places.at(std::size_t(i));
            // The strict comparison lets the earlier key win a tie: from column 3, with columns 2
            // and 4 shown but not 3, column 2 is taken. A row with no shown key leaves best at -1
            // and the search moves on.
            if (keyRow == r && m_keyShown.at(i)
                && (best < 0 || std::abs(keyColumn - column) < std::abs(places.at(std::size_t(best)).second - column)))
                best = i;
        }
        if (best >= 0)
            return best;
    }
    return -1;
}

// The count is the gallows stage, not the number of wrong letters tried, so it is right only while
// the round moves the stage with each wrong letter.
QString GameBoard::wrongCountText() const
{
    return QStringLiteral("%1 av %2 feil").arg(m_gallowsStage).arg(lastStage);
}

QString GameBoard::letterForKeyText(const QString &text, int modifiers) const
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString letter = text.toUpper();
    // A tried letter still counts while some key is shown, so that pressing it again gets an
    // answer. After reveal() no key is shown and the result is empty, as it is for empty text.
    return isKeyShown(letter) || (anyKeyShown() && m_tried.contains(letter)) ? letter : QString();
}

void GameBoard::stopAnimations()
{
    m_gallows.stop();
}

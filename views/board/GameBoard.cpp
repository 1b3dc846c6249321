#include "views/board/GameBoard.h"

#include <QHash>

#include <algorithm>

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

QString GameBoard::pictureOf(const QString &letter)
{
    static const QHash<QString, QString> extra{
        {QStringLiteral("Å"), QStringLiteral("buchstabeAKreis")},
        {QStringLiteral("Æ"), QStringLiteral("buchstabeAundE")},
        {QStringLiteral("Ø"), QStringLiteral("buchstabeOdurchgestrichen")},
    };
    return QStringLiteral("keys/") + extra.value(letter, QStringLiteral("buchstabe") + letter);
}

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
}

void GameBoard::buildWordRow(const QStringList &letters)
{
    // wort11 never holds a letter: a longer word than the board takes is cut, not overrun.
    m_dashCount = int(std::min<qsizetype>(letters.size(), slotCount - 1));
    for (int i = 0; i < slotCount; ++i)
        m_slotTexts[i] = i < m_dashCount ? letters.at(i) : QString();
    m_slotShown.fill(false);
    m_slotMissed.fill(false);
    emit slotsChanged();
}

void GameBoard::showSlot(int n)
{
    if (n < 1 || n > slotCount || m_slotShown.at(n - 1))
        return;
    m_slotShown[n - 1] = true;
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
    m_keyShown[index] = false;
    emit keysChanged();
}

void GameBoard::resetForNextWord()
{
    hideAllSlots();
    setAllKeysShown(true);
    showGallowsStage(0);
}

void GameBoard::reveal()
{
    setAllKeysShown(false);
    // The letters not found are told apart, also if the word is revealed twice.
    QList<bool> missed(slotCount, false);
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
        shown.append(m_slotShown.at(i) ? m_slotTexts.at(i).toUpper() : QStringLiteral("_"));
    return shown.join(QLatin1Char(' '));
}

QString GameBoard::wrongCountText() const
{
    return QStringLiteral("%1 av %2 feil").arg(m_gallowsStage).arg(lastStage);
}

QString GameBoard::letterForKeyText(const QString &text, int modifiers) const
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString letter = text.toUpper();
    return isKeyShown(letter) ? letter : QString();
}

void GameBoard::stopAnimations()
{
    m_gallows.stop();
}

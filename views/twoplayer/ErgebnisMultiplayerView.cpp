/*
 * Turns the match's three stored counts into two-line label texts, and puts the round's outcome,
 * if one was handed over, before them for the screen reader. Both buttons leave through leaveFor,
 * and nothing here changes the score.
 */
#include "views/twoplayer/ErgebnisMultiplayerView.h"

#include "framework/ScreenNavigator.h"
#include "models/Models.h"
#include "views/ScreenNames.h"

namespace {
QString scoreText(const QString &caption, qint64 count)
{
    // The count goes on its own line: a count of 3 gives "Totalt runder: ", a line break, then
    // "3".
    return caption + QLatin1Char('\n') + QString::number(count);
}
} // namespace

ErgebnisMultiplayerView::ErgebnisMultiplayerView(Services &services, const QVariant &dataValue)
    : Screen(services, dataValue)
{
}

void ErgebnisMultiplayerView::setUp()
{
    view1_initializeHandler();
}

void ErgebnisMultiplayerView::view1_initializeHandler()
{
    // Absent or malformed counts show as 0.
    const TwoPlayerMatch &match = models().match;
    m_lbl2Text = scoreText(QStringLiteral("Poeng Spiller 1: "), match.winsOfPlayer1());
    m_lbl3Text = scoreText(QStringLiteral("Poeng Spiller 2: "), match.winsOfPlayer2());
    m_lbl4Text = scoreText(QStringLiteral("Totalt runder: "), match.rounds());
    m_outcome = services().navigator.takeHandOver();
    // Comes after all four members are set, because spokenSummary is read again on this signal
    // too.
    emit textsChanged();
}

QString ErgebnisMultiplayerView::spokenSummary() const
{
    QStringList texts{m_lbl2Text, m_lbl3Text, m_lbl4Text};
    if (!m_outcome.isEmpty())
        texts.prepend(m_outcome);
    return spokenTogether(texts);
}

void ErgebnisMultiplayerView::checkCorrect2()
{
    // The turn value stays: the entry asks the other player this time.
    leaveFor(ScreenName::zweispielerView);
}

void ErgebnisMultiplayerView::checkCorrect3()
{
    leaveFor(ScreenName::quibbet_esHomeView);
}

void ErgebnisMultiplayerView::leaveFor(const QString &screen)
{
    replaceWith(screen);
}

void ErgebnisMultiplayerView::layOut()
{
    // Depends on the window's size alone, so new texts need no new layout.
    setLayout(m_layout, ResultLayout::forScreen(*metrics()));
}

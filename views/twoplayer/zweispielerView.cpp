#include "views/twoplayer/zweispielerView.h"

#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "models/Models.h"
#include "views/ScreenNames.h"
#include "views/shared/InputScale.h"
#include "views/shared/LetterCount.h"

namespace {
QRectF scaled(qreal left, qreal x, qreal y, qreal w, qreal h, qreal s)
{
    return QRectF(left + x * s, y * s, w * s, h * s);
}
} // namespace

ZweispielerLayout ZweispielerLayout::forScreen(qreal width, qreal height)
{
    ZweispielerLayout l;
    // As tall as the action bar draws itself (skins/ActionBar.qml).
    l.barHeight = ScreenMetrics::actionBarHeightFor(height);
    const qreal s = InputScale::forScreen(width, height);
    l.scaleFaktor = s;
    if (width > height) {
        // Turned, the keyboard leaves little more than the bar's height free: the play
        // button stands beside the field, both close under the labels. The form is
        // 1110 units wide and 350 high.
        const qreal left = (width - 1110 * s) / 2;
        l.lbl1 = scaled(left, 0, 0, 1110, 100, s);
        l.lbl2 = scaled(left, 0, 100, 1110, 60, s);
        l.txti1 = scaled(left, 0, 170, 680, 120, s);
        l.playButton = scaled(left, 710, 170, 400, 120, s);
        l.lbl3 = scaled(left, 0, 300, 680, 50, s);
    } else {
        // Upright, one column 800 units wide and 600 high.
        const qreal left = (width - InputScale::designWidth * s) / 2;
        l.lbl1 = scaled(left, 0, 30, 800, 110, s);
        l.lbl2 = scaled(left, 0, 140, 800, 70, s);
        l.txti1 = scaled(left, 60, 230, 680, 120, s);
        l.lbl3 = scaled(left, 60, 360, 680, 50, s);
        l.playButton = scaled(left, 140, 450, 520, 120, s);
    }
    // No text more than a quarter smaller than the instruction, but the player's name
    // stands out.
    l.playerFont = 84 * s;
    l.instructionFont = 48 * s;
    l.inputFont = 64 * s;
    l.noteFont = 36 * s;
    l.buttonFont = 46 * s;
    l.pictureSize = 84 * s;
    return l;
}

zweispielerView::zweispielerView(Services &services, const QVariant &dataValue)
    : Screen(services, dataValue), m_restriction(allowedCharacters, maximumLength), m_validator(m_restriction)
{
}

void zweispielerView::setUp()
{
    m_typist = models().match.otherPlayer();
    const QString text = QStringLiteral("Spiller %1").arg(m_typist);
    if (text != m_lbl1Text) {
        m_lbl1Text = text;
        emit lbl1TextChanged();
        emit wordChanged();
    }
}

void zweispielerView::txti1_changeHandler(const QString &text)
{
    if (!acceptsInput() || changingScreens())
        return;
    const QString kept = m_restriction.applied(text);
    if (kept == m_word && kept == text)
        return;
    m_word = kept;
    // Also when only the input held more than it may: it then follows the word again.
    emit wordChanged();
}

void zweispielerView::button1_clickHandler()
{
    if (acceptsInput())
        commitComposingText();
    if (!playable()) {
        // Nothing changes on the screen; a player who cannot see it hears why.
        if (acceptsInput() && !changingScreens()) {
            const QString reason = m_word.isEmpty()
                                       ? QStringLiteral("Skriv et ord først.")
                                       : QStringLiteral("Ordet må ha minst %1 bokstaver.").arg(minimumLength);
            if (reason == m_refusal) {
                emit refusedAgain();
            } else {
                m_refusal = reason;
                emit refusalChanged();
            }
        }
        return;
    }
    if (!replaceWith(ScreenName::MultiplayerView, m_word))
        return;
    // The player asked to type is the typist of this round from now on. The
    // round screen is built after this handler returns, so it reads the new value.
    m_reiheSpieler = m_typist;
    models().match.setTypist(m_reiheSpieler);
}

void zweispielerView::showButton_clickHandler()
{
    if (!acceptsInput())
        return;
    m_wordShown = !m_wordShown;
    emit wordShownChanged();
}

QString zweispielerView::lbl2Text() const
{
    return QStringLiteral("Ordet skrive");
}

QString zweispielerView::lbl3Text() const
{
    return LetterCount::limitText(maximumLength);
}

QString zweispielerView::fillText() const
{
    return LetterCount::fillText(m_word.size(), maximumLength);
}

QString zweispielerView::fillSpoken() const
{
    return LetterCount::fillSpoken(m_word.size(), maximumLength);
}

QString zweispielerView::pageName() const
{
    return QStringLiteral("%1, %2").arg(title(), m_lbl1Text);
}

QString zweispielerView::wordDescription() const
{
    return spokenTogether({m_lbl1Text, fillSpoken()});
}

void zweispielerView::layOut()
{
    setLayout(m_layout, ZweispielerLayout::forScreen(metrics()->width(), metrics()->height()));
}

QString zweispielerView::backTarget() const
{
    return ScreenName::quibbet_esHomeView;
}

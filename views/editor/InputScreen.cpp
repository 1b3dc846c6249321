/*
 * Runs a screen that takes one line of text: it places the field and its neighbours, filters what
 * is typed and words the notices. Typed text arrives in input_changeHandler and is cut to the
 * restriction, while fillIn sets text from the program's side. Both the handler and the validator
 * let exactly that filled-in text through unfiltered, so the two copies of it must stay equal.
 * Saving starts in saveButton_clickHandler, and leaveAfterSave passes the text on to the screen it
 * opens.
 */
#include "views/editor/InputScreen.h"

#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "rules/WordRules.h"
#include "views/shared/InputScale.h"
#include "views/shared/LetterCount.h"

#include <utility>

namespace {
// Positions in design units, down the 800-by-600 column.
constexpr qreal rowTop = 60;
constexpr qreal rowHeight = InputScale::rowHeight;
constexpr qreal saveGap = 30;
constexpr qreal limitTop = 180;
constexpr qreal limitHeight = 50;
constexpr qreal noticeGap = 20;
constexpr qreal noticeHeight = 200;
} // namespace

InputLayout InputLayout::forScreen(const ScreenMetrics &metrics, bool withLimit)
{
    InputLayout l;
    const qreal s = InputScale::forScreen(metrics.width(), metrics.height());
    l.scale = s;
    // Stretches the field's width alone; heights, gaps, the picture and fonts use s, so the row's
    // width has to be summed from both scales before it can be centred.
    l.scaleFaktor = metrics.width() / designWidth;
    // The row of the input and the save picture, centred, with the limit and the
    // notice under it as wide as the row.
    const qreal fieldWidth = inputWidth * l.scaleFaktor;
    const qreal rowWidth = fieldWidth + (saveGap + rowHeight) * s;
    const qreal left = (metrics.width() - rowWidth) / 2;
    l.input = QRectF(left, rowTop * s, fieldWidth, rowHeight * s);
    l.saveButton = QRectF(l.input.right() + saveGap * s, rowTop * s, rowHeight * s, rowHeight * s);
    l.limit = withLimit ? QRectF(left, limitTop * s, rowWidth, limitHeight * s) : QRectF();
    // With the limit shown the notice starts at 180 + 50 + 20 = 250 units; without it, it moves up
    // to 20 units below the row.
    const qreal noticeTop = (withLimit ? limitTop + limitHeight : rowTop + rowHeight) + noticeGap;
    l.notice = QRectF(left, noticeTop * s, rowWidth, noticeHeight * s);
    // The input's text leaves room in the field for its placeholder and ten letters;
    // the texts beside it are no more than a quarter smaller.
    l.inputFont = 44 * s;
    l.noteFont = 36 * s;
    l.noticeFont = 38 * s;
    return l;
}

FilledInputValidator::FilledInputValidator(InputRestriction restriction, QObject *parent)
    : InputRestrictionValidator(std::move(restriction), parent)
{
}

QValidator::State FilledInputValidator::validate(QString &input, int &pos) const
{
    // Holds only while the input is exactly the filled-in text: after one edit the ordinary
    // restriction judges the whole input again.
    if (!m_filledIn.isEmpty() && input == m_filledIn)
        return Acceptable;
    return InputRestrictionValidator::validate(input, pos);
}

void FilledInputValidator::fixup(QString &input) const
{
    if (m_filledIn.isEmpty() || input != m_filledIn)
        InputRestrictionValidator::fixup(input);
}

// The validator is built from the restriction, so m_restriction must be declared before
// m_validator.
InputScreen::InputScreen(Services &services, const QVariant &dataValue, const QString &allowedCharacters)
    : Screen(services, dataValue), m_restriction(allowedCharacters, capacity), m_validator(m_restriction)
{
}

void InputScreen::input_changeHandler(const QString &text)
{
    if (!acceptsInput() || changingScreens())
        return;
    const QString kept = !m_filledIn.isEmpty() && text == m_filledIn ? text : m_restriction.applied(text);
    // Both must match: if "ab?" is cut to "ab" and m_text is already "ab", the field still shows
    // the "?" and needs the signal.
    if (kept == m_text && kept == text)
        return;
    m_text = kept;
    // Also when only the input held more than it may: it then follows the text again.
    emit textChanged();
}

void InputScreen::saveButton_clickHandler()
{
    if (!acceptsInput() || changingScreens())
        return;
    // Must precede save, which would otherwise miss letters still being composed.
    commitComposingText();
    save();
}

QString InputScreen::limitText() const
{
    return LetterCount::limitText(WordRules::maxLetters);
}

QString InputScreen::fillText() const
{
    return LetterCount::fillText(m_text.size(), WordRules::maxLetters);
}

QString InputScreen::fillSpoken() const
{
    return LetterCount::fillSpoken(m_text.size(), WordRules::maxLetters);
}

bool InputScreen::overLimit() const
{
    return m_text.size() > WordRules::maxLetters;
}

QString InputScreen::noticeText() const
{
    // StoreFull and Vorhanden are answered here and never reach noticeTextFor.
    if (m_notice == Notice::StoreFull)
        return storeFullNotice();
    return m_notice == Notice::Vorhanden ? vorhandenText() : noticeTextFor(m_notice);
}

QString InputScreen::announcement() const
{
    if (m_notice != Notice::None || m_filledIn.isEmpty())
        return noticeText();
    return spokenTogether({title(), QStringLiteral("%1: %2").arg(inputName(), m_filledIn)});
}

QString InputScreen::noticeTextFor(Notice) const
{
    return {};
}

QString InputScreen::storeFullNotice()
{
    return QStringLiteral("Spillet har nådd grensen for hvor mye det kan lagre, så dette ble ikke lagret.");
}

bool InputScreen::noticeUnlessRoom(bool room)
{
    if (room)
        return true;
    showNotice(Notice::StoreFull);
    return false;
}

// Expects text already folded, as only the list's entries are folded here; gives the first match,
// or -1.
int InputScreen::_isInArray(const QString &text, const QStringList &list)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (WordRules::foldCase(list.at(i)) == text)
            return int(i);
    return -1;
}

void InputScreen::layOut()
{
    setLayout(m_layout, InputLayout::forScreen(*metrics(), wordInput()));
}

void InputScreen::fillIn(const QString &text)
{
    if (text != m_filledIn) {
        // announcement() reads this too, hence noticeChanged.
        m_filledIn = text;
        emit noticeChanged();
    }
    // Set before textChanged, so that a field taking the new text finds it acceptable.
    m_validator.setFilledIn(text);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void InputScreen::showNotice(Notice notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

bool InputScreen::leaveAfterSave()
{
    // The text is handed over only once the push has succeeded; on false nothing was passed on.
    if (!pushOnTop(returnScreen()))
        return false;
    services().navigator.handOver(m_text);
    return true;
}

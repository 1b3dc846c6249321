#include "ErgebnisMultiplayerView.h"

#include "app/ScreenMetrics.h"
#include "app/ScreenNames.h"
#include "app/ScreenNavigator.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

#include <algorithm>

namespace {
// The column in design units: three labels with equal gaps, the same gap before
// the first button and a smaller one between the buttons.
constexpr qreal labelWidth = 700, labelHeight = 170, labelGap = 40;
// The buttons as big as the lost screen's, so the two result screens look alike.
constexpr qreal buttonWidth = 560, buttonHeight = 150, buttonGap = 30;
constexpr qreal columnHeight = 3 * labelHeight + 3 * labelGap + 2 * buttonHeight + buttonGap;
// The labels keep a margin on narrow screens too.
constexpr qreal narrowestWidth = labelWidth + 80;

QString scoreText(const QString &caption, const StoreValue &stored)
{
    return caption + QLatin1Char('\n') + QString::number(stored.positiveOrZero());
}
} // namespace

ErgebnisMultiplayerLayout ErgebnisMultiplayerLayout::forScreen(qreal width, qreal height)
{
    ErgebnisMultiplayerLayout l;
    const qreal s = std::max(0.05, std::min(height / 1300, width / narrowestWidth));
    const qreal centre = width / 2;
    qreal y = (height - columnHeight * s) / 2;
    const auto next = [&](qreal w, qreal h, qreal gapAfter) {
        const QRectF box(centre - w * s / 2, y, w * s, h * s);
        y += (h + gapAfter) * s;
        return box;
    };
    l.scaleFaktor = s;
    l.lbl2 = next(labelWidth, labelHeight, labelGap);
    l.lbl3 = next(labelWidth, labelHeight, labelGap);
    l.lbl4 = next(labelWidth, labelHeight, labelGap);
    l.btnNeueRunde = next(buttonWidth, buttonHeight, buttonGap);
    l.btnMenue = next(buttonWidth, buttonHeight, 0);
    l.labelFont = 60 * s;
    l.buttonFont = 58 * s;
    l.pictureSize = 100 * s;
    l.cornerRadius = 24 * s;
    return l;
}

ErgebnisMultiplayerView::ErgebnisMultiplayerView(Services &services, const QVariant &dataValue)
    : Screen(services, dataValue)
{
    connect(metrics(), &ScreenMetrics::changed, this, &ErgebnisMultiplayerView::updateLayout);
    updateLayout();
}

void ErgebnisMultiplayerView::setUp()
{
    view1_initializeHandler();
}

void ErgebnisMultiplayerView::view1_initializeHandler()
{
    // Absent or malformed counts show as 0.
    m_lbl2Text = scoreText(QStringLiteral("Poeng Spiller 1: "), store().read(StoreKey::twoPlayerWins1));
    m_lbl3Text = scoreText(QStringLiteral("Poeng Spiller 2: "), store().read(StoreKey::twoPlayerWins2));
    m_lbl4Text = scoreText(QStringLiteral("Totalt runder: "), store().read(StoreKey::twoPlayerRounds));
    emit textsChanged();
}

void ErgebnisMultiplayerView::checkCorrect2()
{
    // The turn value stays: the entry asks the other player this time.
    leaveFor(ScreenName::twoPlayerEntry);
}

void ErgebnisMultiplayerView::checkCorrect3()
{
    leaveFor(ScreenName::home);
}

void ErgebnisMultiplayerView::leaveFor(const QString &screen)
{
    if (acceptsInput())
        replaceWith(screen);
}

void ErgebnisMultiplayerView::updateLayout()
{
    const ErgebnisMultiplayerLayout next = ErgebnisMultiplayerLayout::forScreen(metrics()->width(), metrics()->height());
    if (next == m_layout)
        return;
    m_layout = next;
    emit layoutChanged();
}

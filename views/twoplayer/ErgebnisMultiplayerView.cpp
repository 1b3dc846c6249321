#include "views/twoplayer/ErgebnisMultiplayerView.h"

#include "framework/ScreenMetrics.h"
#include "framework/ScreenNames.h"
#include "framework/ScreenNavigator.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

namespace {
using namespace ResultColumn;
// Three labels with equal gaps, the same gap before the first button and the
// column's smaller one between the buttons.
constexpr qreal labelHeight = 170, labelGap = 40;
constexpr qreal columnHeight = 3 * labelHeight + 3 * labelGap + 2 * buttonHeight + buttonGap;
// The labels keep a margin on narrow screens too.
constexpr qreal narrowestWidth = labelWidth + 80;
constexpr qreal panelRadius = 24;

QString scoreText(const QString &caption, const StoreValue &stored)
{
    return caption + QLatin1Char('\n') + QString::number(stored.positiveOrZero());
}
} // namespace

ResultLayout ErgebnisMultiplayerView::layoutFor(const ScreenMetrics &metrics)
{
    const qreal s = metrics.scale({narrowestWidth, designHeight});
    ResultLayout l = ResultLayout::sized(s, metrics.width(), metrics.height());
    const qreal centre = l.SWF_HALF_WIDTH;
    // The buttons stay a fingertip high on a low screen (a phone on its side).
    const qreal buttonRise = std::max<qreal>(0, ScreenMetrics::fingertip - buttonHeight * s);
    qreal y = (metrics.height() - columnHeight * s - 2 * buttonRise) / 2;
    const auto next = [&](qreal w, qreal h, qreal gapAfter, qreal rise = 0) {
        const QRectF box(centre - w * s / 2, y, w * s, h * s + rise);
        y += (h + gapAfter) * s + rise;
        return box;
    };
    l.lbl2 = next(labelWidth, labelHeight, labelGap);
    l.lbl3 = next(labelWidth, labelHeight, labelGap);
    l.lbl4 = next(labelWidth, labelHeight, labelGap);
    l.btnNeueRunde = next(buttonWidth, buttonHeight, buttonGap, buttonRise);
    l.btnMenue = next(buttonWidth, buttonHeight, 0, buttonRise);
    l.panels = {l.lbl2, l.lbl3, l.lbl4};
    l.panelRadius = panelRadius * s;
    return l;
}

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
    replaceWith(screen);
}

void ErgebnisMultiplayerView::layOut()
{
    setLayout(m_layout, layoutFor(*metrics()));
}

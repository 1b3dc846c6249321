#include "views/shared/ResultLayout.h"

#include "framework/ScreenMetrics.h"

#include <algorithm>
#include <utility>

namespace {
using namespace ResultColumn;

constexpr qreal labelsHeight = 3 * labelHeight + 2 * labelGap;
constexpr qreal panelHeight = labelsHeight + 2 * panelPadding;
constexpr DesignCanvas columnCanvas{designWidth, designHeight};
constexpr DesignCanvas besideCanvas{2 * sideMargin + labelWidth + sideGap + buttonWidth, 2 * sideMargin + panelHeight};
constexpr qreal rowWidth = 2 * buttonWidth + rowGap;
constexpr qreal rowHeight = panelPadding + labelsHeight + buttonsBelowLabels + buttonHeight;
constexpr DesignCanvas rowCanvas{2 * sideMargin + rowWidth, 2 * sideMargin + rowHeight};

// The three labels one under the other from lbl2's top, and the panel behind them.
void placeLabels(ResultLayout &l, QPointF topLeft, qreal width, qreal s)
{
    l.lbl2 = QRectF(topLeft, QSizeF(width, labelHeight * s));
    l.lbl3 = l.lbl2.translated(0, (labelHeight + labelGap) * s);
    l.lbl4 = l.lbl3.translated(0, (labelHeight + labelGap) * s);
    const qreal padding = panelPadding * s;
    l.panels = {l.lbl2.united(l.lbl4).adjusted(0, -padding, 0, padding)};
}

// The two buttons one under the other from the new-round button's top; on a low
// screen they stay a fingertip high.
void placeButtons(ResultLayout &l, QPointF topLeft, qreal s)
{
    const QSizeF button(buttonWidth * s, std::max(buttonHeight * s, ScreenMetrics::fingertip));
    l.btnNeueRunde = QRectF(topLeft, button);
    l.btnMenue = l.btnNeueRunde.translated(0, button.height() + buttonGap * s);
}

void translate(ResultLayout &l, qreal dy)
{
    for (QRectF *box : {&l.lbl2, &l.lbl3, &l.lbl4, &l.btnNeueRunde, &l.btnMenue})
        box->translate(0, dy);
    for (QRectF &panel : l.panels)
        panel.translate(0, dy);
}

void placeColumn(ResultLayout &l, qreal width, qreal height, qreal s)
{
    // The labels are centred and keep at least their margin from both edges, which
    // on a phone of the design's shape puts them exactly 30 units from the left.
    const qreal labels = std::max<qreal>(0, std::min(labelWidth * s, width - 2 * labelMargin * s));
    placeLabels(l, QPointF(width / 2 - labels / 2, (lbl2Bottom - labelHeight) * s), labels, s);
    placeButtons(l, QPointF(width / 2 - buttonWidth * s / 2, l.lbl4.bottom() + buttonsBelowLabels * s), s);
    // A screen taller than the design moves the column down into its middle, by no
    // more than the height it has over the design, so the design's shape keeps it.
    const QRectF block = l.panels.first().united(l.btnMenue);
    const qreal spare = std::max<qreal>(0, height - designHeight * s);
    translate(l, std::clamp((height - block.height()) / 2 - block.top(), 0.0, spare));
}

void placeSideBySide(ResultLayout &l, qreal width, qreal height, qreal s)
{
    const qreal left = (width - (labelWidth + sideGap + buttonWidth) * s) / 2;
    placeLabels(l, QPointF(left, (height - labelsHeight * s) / 2), labelWidth * s, s);
    const qreal buttons = 2 * std::max(buttonHeight * s, ScreenMetrics::fingertip) + buttonGap * s;
    placeButtons(l, QPointF(left + (labelWidth + sideGap) * s, (height - buttons) / 2), s);
}

void placeRow(ResultLayout &l, qreal width, qreal height, qreal s)
{
    const qreal button = std::max(buttonHeight * s, ScreenMetrics::fingertip);
    const qreal block = (panelPadding + labelsHeight + buttonsBelowLabels) * s + button;
    const qreal left = (width - rowWidth * s) / 2;
    placeLabels(l, QPointF(left, (height - block) / 2 + panelPadding * s), rowWidth * s, s);
    placeButtons(l, QPointF(left, l.lbl4.bottom() + buttonsBelowLabels * s), s);
    l.btnMenue.moveTopLeft(l.btnNeueRunde.topRight() + QPointF(rowGap * s, 0));
}
} // namespace

ResultLayout ResultLayout::forScreen(const ScreenMetrics &metrics)
{
    const QSizeF window(metrics.width(), metrics.height());
    ResultLayout l;
    qreal s = columnCanvas.scaleIn(window);
    for (const auto &[arrangement, canvas] :
         {std::pair{Arrangement::PanelBesideButtons, besideCanvas}, std::pair{Arrangement::ButtonsInARow, rowCanvas}}) {
        if (canvas.scaleIn(window) > s) {
            l.arrangement = arrangement;
            s = canvas.scaleIn(window);
        }
    }
    l.SWF_HALF_WIDTH = window.width() / 2;
    l.SWF_HEIGHT = window.height();
    l._scaleFaktor = s;
    switch (l.arrangement) {
    case Arrangement::Column:
        placeColumn(l, window.width(), window.height(), s);
        break;
    case Arrangement::PanelBesideButtons:
        placeSideBySide(l, window.width(), window.height(), s);
        break;
    case Arrangement::ButtonsInARow:
        placeRow(l, window.width(), window.height(), s);
        break;
    }
    l.panelRadius = ResultColumn::panelRadius * s;
    // Never below a pixel, so that a tiny window still draws its text.
    l.labelFont = std::max<qreal>(1, ResultColumn::labelFont * s);
    l.smallestLabelFont = std::max<qreal>(1, ResultColumn::labelFont * s * ResultColumn::smallestLabelFont);
    l.buttonFont = ResultColumn::buttonFont * s;
    l.pictureSize = ResultColumn::pictureSize * s;
    return l;
}

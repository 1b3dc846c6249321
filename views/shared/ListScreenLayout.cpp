#include "views/shared/ListScreenLayout.h"

#include "framework/ScreenMetrics.h"

#include <QtMath>

#include <algorithm>

namespace {
// The list's top margin, in row units.
constexpr qreal topMargin = 12;

// The row unit at which rows of this height show `rows` rows in this height, top margin included.
qreal unitShowing(qreal rows, qreal height, qreal rowHeight)
{
    return height / (rows * rowHeight + topMargin);
}
} // namespace

qreal ListScreenLayout::rowsShown(qreal rowHeight) const
{
    const qreal row = rowHeight * rowScale;
    return row > 0 ? std::max(0.0, list.height() - listTopMargin) / row : 0;
}

ListScreenLayout ListScreenLayout::forScreen(const ScreenMetrics &metrics, qreal rowHeight)
{
    ListScreenLayout l;
    l.scaleFactor = metrics.scale(DesignCanvas::ofWidth(designWidth));
    // The shortest row, one line, is 150 units tall: never less than a fingertip (48
    // pixels), even on a small phone turned on its side, yet never wider than the screen.
    const qreal least = ScreenMetrics::fingertip / oneLineRow;
    const qreal planned = metrics.listRowUnit();
    qreal rowScale = planned;
    l.bottomMargin = 20 * l.scaleFactor;
    const qreal height = std::max(0.0, metrics.height() - metrics.actionBarHeight() - l.bottomMargin);

    // A list that ends on a row boundary, or shows a sliver of the next row, looks
    // complete. Then the rows grow or shrink a little so that half a row shows at the
    // edge, the nearest such count within the unit's bounds.
    const qreal shown = height / rowHeight / rowScale - topMargin / rowHeight;
    const qreal edge = shown - std::floor(shown);
    if (rowHeight > 0 && shown >= 1.5 && (edge < leastEdgeShare || edge > mostEdgeShare)) {
        const qreal nearest = std::floor(shown) + 0.5;
        for (const qreal rows : {nearest, nearest + 1, nearest - 1}) {
            const qreal unit = unitShowing(rows, height, rowHeight);
            if (rows >= 1.5 && unit >= least && unit <= l.scaleFactor) {
                rowScale = unit;
                break;
            }
        }
    }
    l.rowScale = rowScale;
    l.listTopMargin = topMargin * l.rowScale;
    // As wide as the planned rows: a nudge does not take the rows off the edges.
    const qreal width = std::min(metrics.width(), designWidth * planned);
    l.list = QRectF((metrics.width() - width) / 2, 0, width, height);
    return l;
}

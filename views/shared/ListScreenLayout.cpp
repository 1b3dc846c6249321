#include "views/shared/ListScreenLayout.h"

#include "framework/ScreenMetrics.h"

#include <algorithm>

ListScreenLayout ListScreenLayout::forScreen(const ScreenMetrics &metrics)
{
    ListScreenLayout l;
    l.scaleFactor = metrics.unit(DesignCanvas::ofWidth(1080));
    // The shortest row, one line, is 150 units tall: never less than a fingertip (48
    // pixels), even on a small phone turned on its side, yet never wider than the screen.
    constexpr qreal shortestRow = 150;
    l.rowScale = std::min(l.scaleFactor, std::max(metrics.unit({1080, 1600}), ScreenMetrics::fingertip / shortestRow));
    l.bottomMargin = 20 * l.scaleFactor;
    l.listTopMargin = 12 * l.rowScale;
    const qreal below = metrics.height() - metrics.actionBarHeight() - l.bottomMargin;
    l.list = QRectF(0, 0, metrics.width(), std::max(0.0, below));
    return l;
}

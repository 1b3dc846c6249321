/*
 * Sizes a list screen from the metrics, using one scale fitted to the width and another for rows.
 */
#include "ListScreenLayout.h"

#include "app/ScreenMetrics.h"

#include <algorithm>

ListScreenLayout ListScreenLayout::forScreen(const ScreenMetrics &metrics)
{
    ListScreenLayout l;
    l.scaleFactor = metrics.unit(DesignCanvas::ofWidth(1080));
    l.rowScale = metrics.unit({1080, 1600});
    l.bottomMargin = 20 * l.scaleFactor;
    l.listTopMargin = 12 * l.rowScale;
    const qreal below = metrics.height() - metrics.actionBarHeight() - l.bottomMargin;
    // Never negative, even when the bar and margin exceed the height.
    l.list = QRectF(0, 0, metrics.width(), std::max(0.0, below));
    return l;
}

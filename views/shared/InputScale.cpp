#include "views/shared/InputScale.h"

#include "framework/ScreenMetrics.h"

#include <algorithm>

qreal InputScale::forScreen(qreal width, qreal height)
{
    const qreal aboveKeyboard = height / 2 - ScreenMetrics::actionBarHeightFor(height);
    const qreal fitted = std::max(aboveKeyboard / designHeight, ScreenMetrics::fingertip / rowHeight);
    return std::max(DesignCanvas::smallestScale, std::min(width / designWidth, fitted));
}

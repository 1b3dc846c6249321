#include "views/shared/ResultLayout.h"

#include <algorithm>

ResultLayout ResultLayout::sized(qreal s, qreal width, qreal height)
{
    ResultLayout l;
    l.SWF_HALF_WIDTH = width / 2;
    l.SWF_HEIGHT = height;
    l._scaleFaktor = s;
    // Never below a pixel, so that a tiny window still draws its text.
    l.labelFont = std::max<qreal>(1, ResultColumn::labelFont * s);
    l.smallestLabelFont = std::max<qreal>(1, ResultColumn::labelFont * s * ResultColumn::smallestLabelFont);
    l.buttonFont = ResultColumn::buttonFont * s;
    l.pictureSize = ResultColumn::pictureSize * s;
    return l;
}

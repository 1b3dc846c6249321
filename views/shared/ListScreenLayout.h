#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class ScreenMetrics;

// Where a list screen's list goes, below its action bar, and the unit its rows are
// drawn in. The rows are designed 1080 units wide, as on the category chooser.
struct ListScreenLayout
{
    Q_GADGET
    QML_VALUE_TYPE(listScreenLayout)
    // The rows' unit: the scale factor, but never so large that a row of 200 units
    // takes more than an eighth of the screen's height, so that a tablet or a turned
    // screen shows more rows rather than bigger ones, and never so small that a row
    // is less than a fingertip tall (a row of one line is 150 units). Within a few
    // per cent of that, it is the unit at which the row at the list's lower edge shows
    // between a third and three quarters of itself, so a player sees that more follow.
    Q_PROPERTY(qreal rowScale MEMBER rowScale CONSTANT)
    Q_PROPERTY(qreal bottomMargin MEMBER bottomMargin CONSTANT)
    // The list, in the coordinates of the area below the action bar: the screen's
    // width, or on a wider screen the rows' designed width (at the unit before its
    // nudge) in its middle, so the chevron stays near the text.
    Q_PROPERTY(QRectF list MEMBER list CONSTANT)
    Q_PROPERTY(qreal listTopMargin MEMBER listTopMargin CONSTANT)
public:
    // The rows' heights in design units: with a second line, and of one line.
    static constexpr qreal twoLineRow = 200;
    static constexpr qreal oneLineRow = 150;
    static constexpr qreal designWidth = 1080;
    // How much of the row at the list's lower edge shows: at least this much, so it
    // reads as a row that goes on, and at most the upper share, so it does not look
    // like a whole row the list ends with.
    static constexpr qreal leastEdgeShare = 1.0 / 3;
    static constexpr qreal mostEdgeShare = 0.75;

    // Laid out for a list whose rows are rowHeight design units tall.
    static ListScreenLayout forScreen(const ScreenMetrics &metrics, qreal rowHeight = twoLineRow);

    // How many rows of this height the list shows at the top of its scroll, the one at
    // its edge counted by the share of it that shows.
    qreal rowsShown(qreal rowHeight) const;

    // Pixels per unit of the 1080-wide design.
    qreal scaleFactor = 1;
    qreal rowScale = 1;
    qreal bottomMargin = 20;
    QRectF list;
    qreal listTopMargin = 12;

    friend bool operator==(const ListScreenLayout &, const ListScreenLayout &) = default;
};

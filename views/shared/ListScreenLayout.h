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
    // is less than a fingertip tall (a row of one line is 150 units).
    Q_PROPERTY(qreal rowScale MEMBER rowScale CONSTANT)
    Q_PROPERTY(qreal bottomMargin MEMBER bottomMargin CONSTANT)
    // The list, in the coordinates of the area below the action bar.
    Q_PROPERTY(QRectF list MEMBER list CONSTANT)
    Q_PROPERTY(qreal listTopMargin MEMBER listTopMargin CONSTANT)
public:
    static ListScreenLayout forScreen(const ScreenMetrics &metrics);

    // Pixels per unit of the 1080-wide design.
    qreal scaleFactor = 1;
    qreal rowScale = 1;
    qreal bottomMargin = 20;
    QRectF list;
    qreal listTopMargin = 12;

    friend bool operator==(const ListScreenLayout &, const ListScreenLayout &) = default;
};

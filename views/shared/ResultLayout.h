#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// The column both result screens (the lost screen and the two-player result) stand
// in, in design units: three labels over two buttons, as big on both screens so
// that they look alike. A unit is the screen's scale factor, about height / 1300.
namespace ResultColumn {
constexpr qreal designHeight = 1300;
constexpr qreal labelWidth = 700;
constexpr qreal buttonWidth = 560;
constexpr qreal buttonHeight = 150;
constexpr qreal buttonGap = 30;
constexpr qreal labelFont = 60;
constexpr qreal buttonFont = 58;
constexpr qreal pictureSize = 100;
// A label's text may shrink this far to fit a narrow screen.
constexpr qreal smallestLabelFont = 0.6;
} // namespace ResultColumn

// Where a result screen's three labels, the panels behind them and the two
// buttons go, in pixels.
struct ResultLayout
{
    Q_GADGET
    QML_VALUE_TYPE(resultLayout)
    Q_PROPERTY(QRectF lbl2 MEMBER lbl2 CONSTANT)
    Q_PROPERTY(QRectF lbl3 MEMBER lbl3 CONSTANT)
    Q_PROPERTY(QRectF lbl4 MEMBER lbl4 CONSTANT)
    // The rounded panels the labels stand on.
    Q_PROPERTY(QList<QRectF> panels MEMBER panels CONSTANT)
    Q_PROPERTY(qreal panelRadius MEMBER panelRadius CONSTANT)
    Q_PROPERTY(QRectF btnNeueRunde MEMBER btnNeueRunde CONSTANT)
    Q_PROPERTY(QRectF btnMenue MEMBER btnMenue CONSTANT)
    Q_PROPERTY(qreal labelFont MEMBER labelFont CONSTANT)
    Q_PROPERTY(qreal smallestLabelFont MEMBER smallestLabelFont CONSTANT)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT)
    Q_PROPERTY(qreal pictureSize MEMBER pictureSize CONSTANT)
public:
    // The sizes of the column at scale s on a screen of this size; the screen places the rectangles.
    static ResultLayout sized(qreal s, qreal width, qreal height);

    // Half the screen's width and its height, in pixels, and the scale factor.
    qreal SWF_HALF_WIDTH = 0;
    qreal SWF_HEIGHT = 0;
    qreal _scaleFaktor = 0;
    QRectF lbl2, lbl3, lbl4;
    QList<QRectF> panels;
    qreal panelRadius = 0;
    QRectF btnNeueRunde, btnMenue;
    qreal labelFont = 0, smallestLabelFont = 0, buttonFont = 0, pictureSize = 0;

    friend bool operator==(const ResultLayout &, const ResultLayout &) = default;
};

#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class ScreenMetrics;

// The design both result screens (the lost screen and the two-player result) are
// drawn in, in units of the screen's scale factor: three labels on one panel over two
// buttons. Upright it is the lost screen's column on a 9:16 phone 1300 units high; on
// a screen wider than it is tall the panel stands beside the buttons.
namespace ResultColumn {
constexpr qreal designHeight = 1300;
// The 9:16 phone the column is drawn on.
constexpr qreal designWidth = designHeight * 9 / 16;
constexpr qreal labelWidth = 700;
constexpr qreal labelHeight = 140;
// The least room beside the labels.
constexpr qreal labelMargin = 30;
constexpr qreal lbl2Bottom = 200;
constexpr qreal labelGap = 50;
constexpr qreal buttonsBelowLabels = 50;
constexpr qreal buttonWidth = 560;
// Tall enough that the column reaches down to the lower quarter of the phone.
constexpr qreal buttonHeight = 170;
constexpr qreal buttonGap = 30;
constexpr qreal panelPadding = 25;
constexpr qreal panelRadius = 16;
constexpr qreal labelFont = 60;
constexpr qreal buttonFont = 58;
constexpr qreal pictureSize = 100;
// A label's text may shrink this far to fit a narrow screen, and no further, so it
// never reads much smaller than the other two.
constexpr qreal smallestLabelFont = 0.75;
// Turned: the margin around the panel and the buttons; the gap between the panel
// and the buttons beside it, or between the buttons in a row under it.
constexpr qreal sideMargin = 40;
constexpr qreal sideGap = 80;
constexpr qreal rowGap = 40;
} // namespace ResultColumn

// Where a result screen's three labels, the panel behind them and the two buttons
// go, in pixels. Both result screens lay out with forScreen, so they look alike on
// every shape.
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
    enum class Arrangement {
        // The labels over the buttons, one column.
        Column,
        // The panel on the left, the buttons one under the other on the right.
        PanelBesideButtons,
        // A panel as wide as the two buttons in a row under it.
        ButtonsInARow,
    };

    // The arrangement that comes out largest in the window. The column: on the 9:16
    // phone exactly as designed (the labels 200 units from the top down, the buttons
    // under them), on a wider screen the same scaled by the height in the middle, on a
    // taller one as wide as the screen allows and moved down until it stands in the
    // middle. The others (a turned phone or tablet) stand in the middle both ways.
    static ResultLayout forScreen(const ScreenMetrics &metrics);

    Arrangement arrangement = Arrangement::Column;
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

#include "WindowShapes.h"
#include "framework/ScreenMetrics.h"
#include "views/shared/ResultLayout.h"

#include <QTest>

namespace {
bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 1e-6;
}

bool near(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

QByteArray shown(const QRectF &box)
{
    return QByteArray::number(box.x()) + ',' + QByteArray::number(box.y()) + ' ' + QByteArray::number(box.width()) + 'x'
           + QByteArray::number(box.height());
}

QList<QRectF> contentOf(const ResultLayout &l)
{
    return l.panels + QList<QRectF>{l.btnNeueRunde, l.btnMenue};
}
} // namespace

// The one layout both result screens (the lost screen and the two-player result) use:
// a pure function of the window's size.
using Arrangement = ResultLayout::Arrangement;

class ResultLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // On the 9:16 phone the column stands exactly where it was designed, in units of
    // height / 1300: the labels 30 units from the edges, lbl2 ending 200 units from the
    // top, 50 between the labels and before the buttons, 30 between the buttons.
    void onTheDesignPhoneTheColumnIsAsDesigned_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("360x640") << QSizeF(360, 640);
        QTest::newRow("720x1280") << QSizeF(720, 1280);
        QTest::newRow("1080x1920") << QSizeF(1080, 1920);
    }
    void onTheDesignPhoneTheColumnIsAsDesigned()
    {
        QFETCH(QSizeF, size);
        const ResultLayout l = ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160));
        const qreal s = size.height() / 1300;
        const auto units = [s](qreal x, qreal y, qreal w, qreal h) { return QRectF(x * s, y * s, w * s, h * s); };
        QCOMPARE(l.arrangement, Arrangement::Column);
        QVERIFY(near(l._scaleFaktor, s));
        QVERIFY2(near(l.lbl2, units(30, 60, 671.25, 140)), shown(l.lbl2));
        QVERIFY2(near(l.lbl3, units(30, 250, 671.25, 140)), shown(l.lbl3));
        QVERIFY2(near(l.lbl4, units(30, 440, 671.25, 140)), shown(l.lbl4));
        QCOMPARE(l.panels.size(), 1);
        QVERIFY2(near(l.panels.first(), units(30, 35, 671.25, 570)), shown(l.panels.first()));
        QVERIFY(near(l.panelRadius, 16 * s));
        QVERIFY2(near(l.btnNeueRunde, units(85.625, 630, 560, 170)), shown(l.btnNeueRunde));
        QVERIFY2(near(l.btnMenue, units(85.625, 830, 560, 170)), shown(l.btnMenue));
        QVERIFY(near(l.labelFont, 60 * s));
        QVERIFY(near(l.smallestLabelFont, 45 * s));
        QVERIFY(near(l.buttonFont, 58 * s));
        QVERIFY(near(l.pictureSize, 100 * s));
    }

    // Upright and as wide as the design or wider, the column keeps the design's units
    // of height / 1300, in the middle across.
    void uprightAndWideTheColumnIsPlacedInUnitsOfTheHeight_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("small phone") << QSizeF(360, 640);
        QTest::newRow("phone") << QSizeF(1080, 1920);
        QTest::newRow("tablet") << QSizeF(1200, 1600);
        QTest::newRow("10-inch tablet") << QSizeF(800, 1280);
        QTest::newRow("large tablet") << QSizeF(1536, 2048);
    }
    void uprightAndWideTheColumnIsPlacedInUnitsOfTheHeight()
    {
        QFETCH(QSizeF, size);
        const ResultLayout l = ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160));
        const qreal s = size.height() / 1300;
        const qreal halfWidth = size.width() / 2;
        QCOMPARE(l.arrangement, Arrangement::Column);
        QVERIFY(near(l._scaleFaktor, s));
        QCOMPARE(l.SWF_HALF_WIDTH, halfWidth);
        QCOMPARE(l.SWF_HEIGHT, size.height());
        QVERIFY(near(l.lbl2.bottom(), 200 * s));
        QVERIFY(near(l.lbl3.top(), l.lbl2.bottom() + 50 * s));
        QVERIFY(near(l.lbl4.top(), l.lbl3.bottom() + 50 * s));
        for (const QRectF &label : {l.lbl2, l.lbl3, l.lbl4}) {
            QVERIFY(near(label.height(), 140 * s));
            QVERIFY(near(label.width(), qMin(700 * s, size.width() - 60 * s)));
            QVERIFY(near(label.center().x(), halfWidth));
        }
        QVERIFY(near(l.btnNeueRunde.top(), l.lbl4.bottom() + 50 * s));
        QVERIFY(near(l.btnMenue.top(), l.btnNeueRunde.bottom() + 30 * s));
        for (const QRectF &button : {l.btnNeueRunde, l.btnMenue}) {
            QVERIFY(near(button.center().x(), halfWidth));
            QVERIFY(button.left() > l.lbl4.left() && button.right() < l.lbl4.right());
        }
        QVERIFY(l.panels.first().contains(l.lbl2.united(l.lbl4)));
    }

    // A phone taller than 9:16 keeps the design phone's scale for its width, and the
    // column moves down into the middle of the height.
    void onATallPhoneTheColumnStandsInTheMiddle_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("360x780") << QSizeF(360, 780);
        QTest::newRow("412x915") << QSizeF(412, 915);
        QTest::newRow("1080x2400") << QSizeF(1080, 2400);
    }
    void onATallPhoneTheColumnStandsInTheMiddle()
    {
        QFETCH(QSizeF, size);
        const ResultLayout l = ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160));
        QCOMPARE(l.arrangement, Arrangement::Column);
        QVERIFY(near(l._scaleFaktor, size.width() / (1300.0 * 9 / 16)));
        const QRectF block = l.panels.first().united(l.btnMenue);
        QVERIFY2(near(block.top(), size.height() - block.bottom()), shown(block));
        QVERIFY(near(block.center().x(), size.width() / 2));
    }

    // Turned, the panel stands beside the buttons where the window is long, over the
    // two buttons in a row where it is less so; the whole in the middle both ways.
    void turnedThePanelStandsBesideOrOverTheButtons_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<Arrangement>("arrangement");
        QTest::newRow("phone turned") << QSizeF(640, 360) << Arrangement::PanelBesideButtons;
        QTest::newRow("desktop") << QSizeF(1920, 1080) << Arrangement::PanelBesideButtons;
        QTest::newRow("10-inch tablet turned") << QSizeF(1280, 800) << Arrangement::ButtonsInARow;
        QTest::newRow("large tablet turned") << QSizeF(2048, 1536) << Arrangement::ButtonsInARow;
        QTest::newRow("square window") << QSizeF(800, 800) << Arrangement::ButtonsInARow;
    }
    void turnedThePanelStandsBesideOrOverTheButtons()
    {
        QFETCH(QSizeF, size);
        QFETCH(Arrangement, arrangement);
        const ResultLayout l = ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160));
        QCOMPARE(l.arrangement, arrangement);
        const QRectF panel = l.panels.first();
        const QRectF buttons = l.btnNeueRunde.united(l.btnMenue);
        const QRectF whole = panel.united(buttons);
        QVERIFY(near(whole.center().x(), size.width() / 2));
        QVERIFY(near(whole.center().y(), size.height() / 2));
        QVERIFY(l.lbl2.bottom() < l.lbl3.top() && l.lbl3.bottom() < l.lbl4.top());
        if (arrangement == Arrangement::PanelBesideButtons) {
            QVERIFY(panel.right() < buttons.left());
            QVERIFY(near(panel.center().y(), buttons.center().y()));
            QVERIFY(l.btnNeueRunde.bottom() < l.btnMenue.top());
        } else {
            // The panel as wide as the row; the new round first, on the left.
            QVERIFY(panel.bottom() < buttons.top());
            QVERIFY(near(panel.left(), buttons.left()) && near(panel.right(), buttons.right()));
            QCOMPARE(l.btnMenue.top(), l.btnNeueRunde.top());
            QVERIFY(l.btnNeueRunde.right() < l.btnMenue.left());
        }
    }

    // At every size in the table the screen is filled and readable: everything inside
    // the window (16 pixels clear of a turned phone's edges, where its camera cut-out
    // and rounded corners are), no empty band across it over a quarter of the window,
    // buttons a fingertip, labels of at least 12 pixels that shrink by no more than a
    // quarter. The density and the pixel ratio play no part.
    void everyShapeIsFilledAndReadable_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : WindowShapes::all())
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void everyShapeIsFilledAndReadable()
    {
        QFETCH(QSize, size);
        const ResultLayout l = ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160));
        QCOMPARE(ResultLayout::forScreen(ScreenMetrics(size.width(), size.height(), 480, 3)), l);
        const qreal edge = WindowShapes::landscape(size) ? 16 : 0;
        const QRectF inside = QRectF(QPointF(), QSizeF(size)).adjusted(edge, edge, -edge, -edge);
        const QList<QRectF> content = contentOf(l) + QList<QRectF>{l.lbl2, l.lbl3, l.lbl4};
        for (const QRectF &box : content)
            QVERIFY2(inside.contains(box), shown(box));
        const auto [down, across] = WindowShapes::widestEmptyBands(contentOf(l), size);
        QVERIFY2(down <= size.height() / 4.0, QByteArray::number(down));
        QVERIFY2(across <= size.width() / 4.0, QByteArray::number(across));
        QCOMPARE(l.btnMenue.size(), l.btnNeueRunde.size());
        QVERIFY(l.btnNeueRunde.height() >= ScreenMetrics::fingertip);
        QVERIFY(l.btnNeueRunde.width() >= ScreenMetrics::fingertip);
        QVERIFY(l.smallestLabelFont >= 12);
        QVERIFY(l.smallestLabelFont >= 0.75 * l.labelFont - 1e-9);
        QVERIFY(l.buttonFont >= 12);
        // The labels in reading order, one under the other.
        QVERIFY(l.lbl2.bottom() <= l.lbl3.top() && l.lbl3.bottom() <= l.lbl4.top());
        for (const QRectF &button : {l.btnNeueRunde, l.btnMenue})
            QVERIFY(!button.intersects(l.panels.first()));
    }
};

QTEST_APPLESS_MAIN(ResultLayoutTest)
#include "tst_resultlayout.moc"

#include "WindowShapes.h"
#include "framework/ScreenMetrics.h"
#include "views/shared/ListScreenLayout.h"

#include <QTest>

#include <cmath>

// The lists' layout (the chooser, the category editor and the word list) on every
// shape: the row at the list's edge always shows enough of itself to say that more
// follow, rows stay a fingertip tall, and a wide screen does not stretch them.
class ListScreenLayoutTest : public QObject
{
    Q_OBJECT

    static ScreenMetrics metricsFor(QSize size, qreal ratio)
    {
        return ScreenMetrics(size.width(), size.height(), 160, ratio);
    }

private slots:
    void everyShapeShowsThatMoreRowsFollow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("rowHeight");
        for (const QSize size : WindowShapes::all())
            for (const qreal ratio : {1.0, 3.0})
                for (const qreal row : {ListScreenLayout::twoLineRow, ListScreenLayout::oneLineRow})
                    QTest::addRow("%dx%d ratio %g, rows of %g", size.width(), size.height(), ratio, row)
                        << size << ratio << row;
        // Windows between the table's shapes, where a list ended on a row boundary or
        // showed only a sliver of the next row.
        for (const QSize size : {QSize(1280, 760), QSize(1024, 768), QSize(768, 1024), QSize(1200, 1920),
                                 QSize(412, 870), QSize(600, 1000)})
            for (const qreal row : {ListScreenLayout::twoLineRow, ListScreenLayout::oneLineRow})
                QTest::addRow("%dx%d, rows of %g", size.width(), size.height(), row) << size << 1.0 << row;
    }
    void everyShapeShowsThatMoreRowsFollow()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(qreal, rowHeight);
        const ScreenMetrics metrics = metricsFor(size, ratio);
        const ListScreenLayout l = ListScreenLayout::forScreen(metrics, rowHeight);

        // The list fills the space below the action bar.
        QCOMPARE(l.list.top(), 0.0);
        QCOMPARE(l.list.height(), size.height() - metrics.actionBarHeight() - l.bottomMargin);
        const qreal shown = l.rowsShown(rowHeight);
        const qreal edge = shown - std::floor(shown);
        QVERIFY2(edge >= ListScreenLayout::leastEdgeShare - 1e-9 && edge <= ListScreenLayout::mostEdgeShare + 1e-9,
                 qPrintable(QStringLiteral("%1 rows shown").arg(shown)));
        // A row of one line stays a fingertip tall, and a row is never wider than the screen.
        QVERIFY(ListScreenLayout::oneLineRow * l.rowScale >= ScreenMetrics::fingertip - 1e-9);
        QVERIFY(ListScreenLayout::designWidth * l.rowScale <= size.width() + 1e-9);
        // What shows the edge row is a nudge of the rows' unit, by at most one row in
        // the height, not another design.
        const qreal planned = std::min(l.scaleFactor, std::max(metrics.scale({1080, 1600}), 48.0 / 150));
        QVERIFY2(std::abs(l.rowScale / planned - 1) <= 1 / std::floor(shown) + 1e-9,
                 qPrintable(QStringLiteral("unit %1 for %2").arg(l.rowScale).arg(planned)));
        // The rows take the width they are designed for, centred, and no more.
        QCOMPARE(l.list.width(), std::min<qreal>(size.width(), ListScreenLayout::designWidth * planned));
        QCOMPARE(l.list.left(), (size.width() - l.list.width()) / 2);
        QVERIFY(l.list.width() <= 1080 * std::max(l.rowScale, planned) + 1e-9);
    }

    // The upright 9:16 phone keeps the rectangles it was designed with.
    void theUprightPhoneKeepsItsDesign_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("rowHeight");
        for (const QSize size : {QSize(360, 640), QSize(540, 960), QSize(1080, 1920)})
            for (const qreal row : {ListScreenLayout::twoLineRow, ListScreenLayout::oneLineRow})
                QTest::addRow("%dx%d, rows of %g", size.width(), size.height(), row) << size << row;
    }
    void theUprightPhoneKeepsItsDesign()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, rowHeight);
        const qreal scale = size.width() / 1080.0;
        const ListScreenLayout l = ListScreenLayout::forScreen(metricsFor(size, 1), rowHeight);
        QCOMPARE(l.scaleFactor, scale);
        QCOMPARE(l.rowScale, scale);
        QCOMPARE(l.listTopMargin, 12 * scale);
        QCOMPARE(l.bottomMargin, 20 * scale);
        QCOMPARE(l.list, QRectF(0, 0, size.width(), size.height() * 0.925 - 20 * scale));
    }

    // Where the edge row showed a sliver, the rows grow or shrink to show half of it,
    // whichever is nearer: on a tablet turned (1280 × 800) rows of the planned unit
    // (0.5) showed 7.1, and a little smaller ones show seven and a half.
    void aSliverOfARowBecomesHalfARow()
    {
        const ListScreenLayout l = ListScreenLayout::forScreen(metricsFor({1280, 800}, 1));
        QCOMPARE(l.rowsShown(ListScreenLayout::twoLineRow), 7.5);
        QVERIFY(l.rowScale < 0.5 && l.rowScale > 0.45);
    }
};

QTEST_GUILESS_MAIN(ListScreenLayoutTest)
#include "tst_listscreenlayout.moc"

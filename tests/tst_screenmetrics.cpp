#include "WindowShapes.h"
#include "framework/ScreenMetrics.h"

#include <QTest>

// The design-unit helper every screen takes its scale from.
class ScreenMetricsTest : public QObject
{
    Q_OBJECT

private slots:
    // The unit is the smallest of window side / canvas side, taken over the canvas sides above 0.
    // The canvas 1080 x 0 leaves only the width, so a 360 wide window gives 360 / 1080.
    void unitFitsTheCanvasIntoTheWindow_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("canvas"); // a side of 0 does not limit
        QTest::addColumn<qreal>("unit");
        QTest::newRow("by width") << QSizeF(360, 640) << QSizeF(1080, 0) << 360.0 / 1080;
        QTest::newRow("by height") << QSizeF(1920, 1080) << QSizeF(0, 1300) << 1080.0 / 1300;
        // 1200 / 780 is about 1.54 and 1600 / 1300 about 1.23, so the height wins.
        QTest::newRow("the tighter side decides") << QSizeF(1200, 1600) << QSizeF(780, 1300) << 1600.0 / 1300;
        QTest::newRow("a narrow window decides by width") << QSizeF(600, 1300) << QSizeF(780, 1300) << 600.0 / 780;
        QTest::newRow("the design's own size") << QSizeF(1080, 1920) << QSizeF(1080, 1920) << 1.0;
        QTest::newRow("an empty window") << QSizeF(0, 0) << QSizeF(1080, 1920) << 0.0;
        // With no limiting side there is no ratio to take, and the unit falls back to 1.
        QTest::newRow("no canvas at all") << QSizeF(360, 640) << QSizeF(0, 0) << 1.0;
        QTest::newRow("a negative canvas side does not limit") << QSizeF(360, 640) << QSizeF(-5, 1280) << 0.5;
    }
    void unitFitsTheCanvasIntoTheWindow()
    {
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, canvas);
        QFETCH(qreal, unit);
        const ScreenMetrics metrics(window.width(), window.height(), 160);
        const DesignCanvas design{canvas.width(), canvas.height()};
        QCOMPARE(metrics.unit(design), unit);
        QCOMPARE(design.unitIn(window), unit);
    }

    // Dialogs follow the window's shorter side, so a phone shows the same dialog
    // upright and on its side; a tablet's is larger, up to a limit, unless the lists
    // behind it draw their text larger still: then the dialog's text is theirs.
    void dialogUnitFollowsTheShorterSide_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<qreal>("unit");
        QTest::newRow("phone") << QSizeF(360, 640) << 1.0;
        QTest::newRow("phone on its side") << QSizeF(640, 360) << 1.0;
        QTest::newRow("tall phone") << QSizeF(360, 780) << 1.0;
        QTest::newRow("larger phone") << QSizeF(412, 915) << 412.0 / 360;
        QTest::newRow("tablet") << QSizeF(768, 1024) << 1.6;
        QTest::newRow("desktop") << QSizeF(1920, 1080) << 1.6;
        QTest::newRow("tiny window") << QSizeF(200, 300) << 0.75;
        QTest::newRow("large tablet") << QSizeF(1536, 2048) << 40 * 2048.0 / 1600 / 17;
        QTest::newRow("large tablet turned") << QSizeF(2048, 1536) << 40 * 1536.0 / 1600 / 17;
    }
    void dialogUnitFollowsTheShorterSide()
    {
        QFETCH(QSizeF, window);
        QFETCH(qreal, unit);
        const ScreenMetrics metrics(window.width(), window.height(), 160);
        QCOMPARE(metrics.dialogUnit(), unit);
    }

    // On every shape a dialog's text (17 units) is at least the body text of the screens
    // behind it, and at most a little above it where the shorter side asks for more;
    // its width (up to 400 units, less 16 on each side in a narrow window) reads well.
    void aDialogsTextIsTheBodyTextsSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        for (const QSize size : WindowShapes::all())
            for (const qreal ratio : {1.0, 3.0})
                QTest::addRow("%dx%d ratio %g", size.width(), size.height(), ratio) << size << ratio;
    }
    void aDialogsTextIsTheBodyTextsSize()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const ScreenMetrics metrics(size.width(), size.height(), 160, ratio);
        const qreal text = ScreenMetrics::dialogTextUnits * metrics.dialogUnit();
        QVERIFY2(text >= metrics.bodyTextSize() - 1e-9, qPrintable(QString::number(text)));
        QVERIFY2(text <= std::max(1.4 * metrics.bodyTextSize(), 17.0 * 1.6), qPrintable(QString::number(text)));
        QVERIFY(text >= 17);
        // As the dialogs are sized: between 19 and 24 of its text's ems, some 40 to 50
        // characters a line, whatever the shape.
        const qreal width = std::min(size.width() - 32 * metrics.dialogUnit(), 400 * metrics.dialogUnit());
        QVERIFY2(width >= 19 * text && width <= 24 * text, qPrintable(QString::number(width)));
        // Its smallest print, 12 units, is no smaller than 12 pixels.
        QVERIFY(12 * metrics.dialogUnit() >= 12);
    }

    void aScreensScaleIsTheUnitButNeverBelowTheSmallest_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("a phone") << QSizeF(360, 640) << QSizeF(1080, 1920) << 360.0 / 1080;
        // 60 / 1080 is about 0.056, still above the floor of 0.05, so it passes unchanged.
        QTest::newRow("just above the smallest") << QSizeF(60, 1920) << QSizeF(1080, 1920) << 60.0 / 1080;
        QTest::newRow("far smaller than the design") << QSizeF(20, 20) << QSizeF(1080, 1920) << 0.05;
        QTest::newRow("an empty window") << QSizeF(0, 0) << QSizeF(1080, 1920) << 0.05;
        // -40 / 600 is negative; the floor keeps the scale positive.
        QTest::newRow("an area of negative height") << QSizeF(360, -40) << QSizeF(800, 600) << 0.05;
    }
    void aScreensScaleIsTheUnitButNeverBelowTheSmallest()
    {
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, canvas);
        QFETCH(qreal, scale);
        const ScreenMetrics metrics(window.width(), window.height(), 160);
        const DesignCanvas design{canvas.width(), canvas.height()};
        QCOMPARE(metrics.scale(design), scale);
        QCOMPARE(design.scaleIn(window), scale);
    }
};

QTEST_GUILESS_MAIN(ScreenMetricsTest)
#include "tst_screenmetrics.moc"

#include "framework/ScreenMetrics.h"
#include "views/board/BoardLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

using KeySize = BoardLayout::KeySize;

namespace {
constexpr int indexG = 6;
constexpr int indexOslash = 28;

bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 0.01;
}

// No area in common, beyond what rounding leaves where two rectangles meet.
bool apart(const QRectF &a, const QRectF &b)
{
    const QRectF overlap = a.intersected(b);
    return overlap.width() < 1e-6 || overlap.height() < 1e-6;
}
} // namespace

// The board's geometry for a screen, in pixels: a pure function of its size and density.
class BoardLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void keySizeClassFollowsHeightThenDensity_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<KeySize>("expected");
        QTest::addColumn<qreal>("scaleX"); // in units
        QTest::addColumn<qreal>("scaleY");
        QTest::newRow("height 500 is small, whatever the density")
            << 500.0 << 100.0 << KeySize::SmallScreen << 2.0 << 1.7;
        QTest::newRow("height 500 at high density") << 500.0 << 480.0 << KeySize::SmallScreen << 2.0 << 1.7;
        QTest::newRow("height 501 at low density") << 501.0 << 100.0 << KeySize::Other << 2.0 << 1.9;
        QTest::newRow("height 1199 at low density") << 1199.0 << 100.0 << KeySize::Other << 2.0 << 1.9;
        QTest::newRow("height 1200 at 199 dpi") << 1200.0 << 199.0 << KeySize::TallLowDensity << 1.9 << 1.8;
        QTest::newRow("height 1200 at 200 dpi") << 1200.0 << 200.0 << KeySize::Other << 2.0 << 1.9;
        QTest::newRow("height 1920 at 120 dpi") << 1920.0 << 120.0 << KeySize::TallLowDensity << 1.9 << 1.8;
        QTest::newRow("height 1920 at 420 dpi") << 1920.0 << 420.0 << KeySize::Other << 2.0 << 1.9;
    }
    void keySizeClassFollowsHeightThenDensity()
    {
        QFETCH(qreal, height);
        QFETCH(qreal, dpi);
        QFETCH(KeySize, expected);
        QFETCH(qreal, scaleX);
        QFETCH(qreal, scaleY);
        const auto g = BoardLayout::compute(1080, height, dpi);
        QCOMPARE(g.keySize, expected);
        // A side smaller than a fingertip is a fingertip (a screen wider than tall).
        for (const QRectF &key : g.keys) {
            QVERIFY(near(key.width(), std::max(48.0, 55 * scaleX * g.keyUnit)));
            QVERIFY(near(key.height(), std::max(48.0, 55 * scaleY * g.keyUnit)));
        }
        QVERIFY(near(g.keyScaleX * 55, g.keys.first().width()) && near(g.keyScaleY * 55, g.keys.first().height()));
    }

    // The window reports device-independent sizes and dots per inch; the classes are
    // about the real screen, so they follow size × ratio and dpi × ratio.
    void densityAndKeyClassesFollowTheRealScreen_data()
    {
        QTest::addColumn<QSizeF>("size"); // device-independent pixels
        QTest::addColumn<qreal>("dpi");   // dots per device-independent inch
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("densityClass");
        QTest::addColumn<KeySize>("keySize");
        QTest::newRow("desktop window, ratio 1") << QSizeF(360, 640) << 96.0 << 1.0 << 120 << KeySize::Other;
        QTest::newRow("short window, ratio 1") << QSizeF(640, 480) << 96.0 << 1.0 << 120 << KeySize::SmallScreen;
        QTest::newRow("low-density tablet, ratio 1")
            << QSizeF(1200, 1920) << 150.0 << 1.0 << 160 << KeySize::TallLowDensity;
        QTest::newRow("landscape phone, ratio 2") << QSizeF(640, 360) << 160.0 << 2.0 << 320 << KeySize::Other;
        QTest::newRow("tiny landscape phone, ratio 2")
            << QSizeF(480, 240) << 160.0 << 2.0 << 320 << KeySize::SmallScreen;
        QTest::newRow("10-inch tablet portrait, ratio 2") << QSizeF(800, 1280) << 150.0 << 2.0 << 320 << KeySize::Other;
        QTest::newRow("phone 1080x2340, ratio 3") << QSizeF(360, 780) << 140.0 << 3.0 << 480 << KeySize::Other;
        QTest::newRow("landscape phone, ratio 3") << QSizeF(780, 360) << 140.0 << 3.0 << 480 << KeySize::Other;
        QTest::newRow("phone 1440x3120, ratio 3.5") << QSizeF(411, 891) << 160.0 << 3.5 << 640 << KeySize::Other;
    }
    void densityAndKeyClassesFollowTheRealScreen()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, dpi);
        QFETCH(qreal, ratio);
        QFETCH(int, densityClass);
        QFETCH(KeySize, keySize);
        ScreenMetrics metrics(size.width(), size.height(), dpi, ratio);
        QCOMPARE(metrics.densityClass(), densityClass);
        const BoardLayout layout = BoardLayout::forScreen(metrics);
        QCOMPARE(layout.keySize, keySize);
        // The layout itself stays in device-independent pixels.
        QCOMPARE(layout, BoardLayout::compute(size.width(), size.height(), dpi, ratio));
        if (size.width() <= size.height())
            QCOMPARE(layout.scale, std::min(size.height(), size.width() * 16 / 9) / 1300);
    }

    void boardOfA1300PixelScreenStandsInDesignUnits()
    {
        const auto g = BoardLayout::compute(731.25, 1300, 320);
        QCOMPARE(g.scale, 1.0);
        // The board is 9:16 and ends 10 below the keyboard; it stands in the window's middle.
        const qreal keyboardHeight = 5 * 104.5 + 4 * 12;
        const QPointF o(0, (1300 - (493 + keyboardHeight + 10)) / 2);
        QCOMPARE(g.origin, o);
        const auto at = [&o](QRectF design) { return design.translated(o); };
        QCOMPARE(g.gallowsTop, o.y() + 105);
        QCOMPARE(g.letterLine, o.y() + 438);
        QCOMPARE(g.dashTop, o.y() + 443);
        QCOMPARE(g.backButton, at({20, 10, 84, 84}));
        // Centred on the back button, then 22 down; it ends 10 inside the window's right edge.
        QCOMPARE(g.categoryLabel, at({300, 29, 731.25 - 10 - 300, 90}));
        QCOMPARE(g.categoryFontSize, 65.0);
        QCOMPARE(g.roundLabel, at({300, 135, 400, 80}));
        QCOMPARE(g.recordLabel, at({300, 235, 400, 80}));
        QCOMPARE(g.labelFontSize, 60.0);
        QCOMPARE(g.gallows, at({30, 135, 250, 230}));
        QCOMPARE(g.dashes.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(g.dashes.at(i), at({10.0 + i * 64, 443, 64, 10}));
        QCOMPARE(g.letterSlots.size(), 11);
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(g.letterSlots.at(n - 1), at({18.0 + (n - 1) * 64, 368, 64, 80}));
        QCOMPARE(g.slotFontSize, 70.0);
        QCOMPARE(g.keys.size(), 29);
        // The keyboard is centred in the window, as on the board.
        QCOMPARE(g.keys.first().topLeft(), QPointF((731.25 - 710) / 2.0 + 10, o.y() + 493));
        QCOMPARE(g.keyboard, QRectF((731.25 - 710) / 2.0, o.y() + 493, 710, keyboardHeight));
    }

    void keysRowsAndWordRowStandWhereTheScaleFactorPutsThem_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSizeF>("key");
        QTest::addColumn<qreal>("keyboardX");
        QTest::addColumn<qreal>("keyboardWidth");
        QTest::addColumn<QPointF>("keyG");
        QTest::addColumn<QPointF>("keyOslash");
        QTest::addColumn<qreal>("slot3X");
        QTest::addColumn<qreal>("dash10X");
        QTest::newRow("phone 1080x1920") << QSizeF(1080, 1920) << 420.0 << 1.4769 << QSizeF(162.462, 154.338) << 18.077
                                         << 1043.846 << QPointF(28.077, 1067.446) << QPointF(725.185, 1583.631)
                                         << 215.631 << 865.477;
        // The design's 4-pixel gaps widen to 6, the keys 1.7 and 0.07 narrower and lower,
        // in the same keyboard.
        QTest::newRow("small phone 360x640")
            << QSizeF(360, 640) << 160.0 << 0.4923 << QSizeF(52.436, 51.372) << 2.692 << 354.615
            << QPointF(12.692, 355.834) << QPointF(246.436, 527.951) << 71.877 << 288.492;
        // Keys smaller than a fingertip keep the design's gaps.
        QTest::newRow("height 500") << QSizeF(281.25, 500) << 160.0 << 0.3846 << QSizeF(42.308, 35.962) << 1.010
                                    << 279.231 << QPointF(11.010, 284.327) << QPointF(192.548, 406.058) << 56.154
                                    << 225.385;
        // Narrower than 9:16: the 1080x1920 board, so it fits the width, with its keys
        // 420 px further down, at the bottom, and its word row over them.
        QTest::newRow("tall phone 1080x2340")
            << QSizeF(1080, 2340) << 400.0 << 1.4769 << QSizeF(162.462, 154.338) << 18.077 << 1043.846
            << QPointF(28.077, 1487.446) << QPointF(725.185, 2003.631) << 215.631 << 865.477;
    }
    void keysRowsAndWordRowStandWhereTheScaleFactorPutsThem()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, dpi);
        QFETCH(qreal, scale);
        QFETCH(QSizeF, key);
        QFETCH(qreal, keyboardX);
        QFETCH(qreal, keyboardWidth);
        QFETCH(QPointF, keyG);
        QFETCH(QPointF, keyOslash);
        QFETCH(qreal, slot3X);
        QFETCH(qreal, dash10X);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), dpi);
        QVERIFY2(qAbs(g.scale - scale) < 0.0001, qPrintable(QString::number(g.scale)));
        QVERIFY(near(g.keys.at(indexG).width(), key.width()) && near(g.keys.at(indexG).height(), key.height()));
        QVERIFY(near(g.keyboard.x(), keyboardX));
        QVERIFY(near(g.keyboard.width(), keyboardWidth));
        // The keyboard is as wide as its first row, whose last key is F.
        QVERIFY(near(g.keyboard.right(), g.keys.at(5).right()));
        QVERIFY2(near(g.keys.at(indexG).x(), keyG.x()) && near(g.keys.at(indexG).y(), keyG.y()),
                 qPrintable(QStringLiteral("G at %1,%2").arg(g.keys.at(indexG).x()).arg(g.keys.at(indexG).y())));
        QVERIFY(near(g.keys.at(indexOslash).x(), keyOslash.x()) && near(g.keys.at(indexOslash).y(), keyOslash.y()));
        QVERIFY(near(g.letterSlots.at(2).x(), slot3X));
        QVERIFY(near(g.dashes.at(9).x(), dash10X));
        for (const QRectF &dash : g.dashes)
            QCOMPARE(dash.height(), 10.0); // dashes are stretched sideways only
    }

    void boardStaysOnScreen_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("dpi");
        const std::pair<QSizeF, qreal> screens[] = {{{360, 640}, 160},   {{360, 800}, 320},   {{412, 915}, 420},
                                                    {{720, 1600}, 320},  {{1080, 2400}, 400}, {{1080, 1920}, 420},
                                                    {{1200, 1600}, 150}, {{1600, 2560}, 320}, {{960, 540}, 96},
                                                    {{1600, 1200}, 160}, {{240, 320}, 120}};
        for (const auto &[size, dpi] : screens)
            QTest::addRow("%gx%g", size.width(), size.height()) << size << dpi;
    }
    void boardStaysOnScreen()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, dpi);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), dpi);
        const QRectF window(QPointF(0, 0), screen);
        for (const QRectF &key : g.keys)
            QVERIFY2(window.contains(key), qPrintable(QStringLiteral("key at %1,%2").arg(key.x()).arg(key.y())));
        for (const QRectF &rect : {g.dashes.last(), g.letterSlots.at(9), g.categoryLabel, g.roundLabel, g.recordLabel,
                                   g.backButton, g.gallows})
            QVERIFY(window.contains(rect));
        // Upright screens at least 9:16 wide keep the 1300-unit height exactly, and the
        // board stands in their middle: as much room to its left as to its right, and
        // above the back button as below the keyboard.
        const qreal aspect = screen.width() / screen.height();
        if (aspect >= 9.0 / 16.0 && aspect <= 1) {
            QCOMPARE(g.scale, screen.height() / 1300);
            QVERIFY(near(2 * g.origin.x() + 731.25 * g.scale, screen.width()));
            QVERIFY(near(g.backButton.top(), screen.height() - g.keyboard.bottom()));
        }
        // The gallows stays clear of the letters and of the labels.
        QVERIFY(g.gallows.bottom() <= g.letterSlots.first().top());
        QVERIFY(apart(g.gallows, g.roundLabel) && apart(g.gallows, g.recordLabel));
    }

    // An upright tablet: the header of the 9:16 board of its height in its middle, the
    // word row as wide as that board less 16 pixels a side (or its design margin), keys
    // no taller than the row and centred, and between the header and the row the gallows.
    void anUprightTabletWidensTheWordRowOverSmallerKeys_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::newRow("10-inch tablet") << QSizeF(800, 1280);
        QTest::newRow("4:3 tablet") << QSizeF(1536, 2048);
        QTest::newRow("wider") << QSizeF(900, 1280);
        QTest::newRow("square") << QSizeF(1200, 1200);
        QTest::newRow("just wider than 9:16") << QSizeF(361, 640);
    }
    void anUprightTabletWidensTheWordRowOverSmallerKeys()
    {
        QFETCH(QSizeF, screen);
        const auto frame = BoardLayout::compute(screen.height() * 9 / 16, screen.height(), 320);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 320);
        const qreal left = (screen.width() - screen.height() * 9 / 16) / 2;
        QCOMPARE(g.scale, frame.scale);
        QCOMPARE(g.backButton.topLeft().x(), frame.backButton.x() + left);
        QCOMPARE(g.backButton.size(), frame.backButton.size());
        // The heading stands over the round and record labels.
        QCOMPARE(g.categoryLabel.left(), g.roundLabel.left());
        const qreal rowLeft = std::max(10 * g.scale, 16 - left) + left;
        QVERIFY(near(g.wordRow.left(), rowLeft));
        QVERIFY(near(g.dashes.last().right(), screen.width() - rowLeft - g.wordRow.width() / 10.125 * 0.125));
        QVERIFY(g.wordRow.width() >= frame.wordRow.width());
        QVERIFY(g.keys.first().height() <= g.wordRow.height() + 1e-9);
        QVERIFY(near(g.keyboard.left() + g.keyboard.right(), screen.width()));
        QVERIFY(g.categoryLabel.bottom() <= g.roundLabel.top());
        QVERIFY(g.gallows.bottom() <= g.wordRow.top() && g.recordLabel.bottom() <= g.wordRow.top());
        QVERIFY(g.wordRow.bottom() < g.keyboard.top());
        QVERIFY(g.slotFontSize > g.categoryFontSize);
    }

    // A 9:16 portrait phone shows the board exactly as designed: every rectangle in
    // units of height / 1300, the board as wide as the window and standing in its middle.
    // Only where the design's gaps between keys are under 6 pixels (a phone 360 across)
    // do the keys give up that much of their size, in the same keyboard.
    void aNineBySixteenPhoneShowsTheDesignedBoard_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("720x1280") << QSizeF(720, 1280) << 1.0;
        QTest::newRow("360x640") << QSizeF(360, 640) << 1.0;
        QTest::newRow("360x640 at 3") << QSizeF(360, 640) << 3.0;
        QTest::newRow("1080x1920") << QSizeF(1080, 1920) << 1.0;
    }
    void aNineBySixteenPhoneShowsTheDesignedBoard()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, ratio);
        const qreal s = screen.height() / 1300;
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 320, ratio);
        QCOMPARE(g.keySize, KeySize::Other);
        QCOMPARE(g.scale, s);
        QCOMPARE(g.keyUnit, s);
        const qreal keyboardHeight = 5 * 104.5 + 4 * 12;
        const QPointF o(0, (screen.height() - (493 + keyboardHeight + 10) * s) / 2);
        QCOMPARE(g.origin, o);
        const auto at = [&](QRectF design) {
            return QRectF(design.x() * s, design.y() * s, design.width() * s, design.height() * s).translated(o);
        };
        QCOMPARE(g.backButton, at({20, 10, 84, 84}));
        // The category label ends 10 units inside the window's right edge.
        QCOMPARE(g.categoryLabel, at({300, 29, 731.25 - 10 - 300, 90}));
        QCOMPARE(g.roundLabel, at({300, 135, 400, 80}));
        QCOMPARE(g.recordLabel, at({300, 235, 400, 80}));
        QCOMPARE(g.gallows, at({30, 135, 250, 230}));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(g.dashes.at(i), QRectF((10.0 + i * 64) * s, 443 * s + o.y(), 64 * s, 10));
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(g.letterSlots.at(n - 1), at({18.0 + (n - 1) * 64, 368, 64, 80}));
        QCOMPARE(g.slotFontSize, 70 * s);
        QCOMPARE(g.categoryFontSize, 65 * s);
        QCOMPARE(g.labelFontSize, 60 * s);
        const qreal keyboardWidth = 10 + 700 * s;
        const qreal keyboardLeft = (screen.width() - keyboardWidth) / 2;
        QCOMPARE(g.keyboard, QRectF(keyboardLeft, o.y() + 493 * s, keyboardWidth, keyboardHeight * s));
        const qreal gapX = std::max(8 * s, 6.0);
        const qreal gapY = std::max(12 * s, 6.0);
        const qreal keyWidth = (700 * s - 5 * gapX) / 6;
        const qreal keyHeight = (keyboardHeight * s - 4 * gapY) / 5;
        for (int i = 0; i < 29; ++i) {
            const int row = i / 6;
            const int column = i % 6;
            const QRectF key(keyboardLeft + 10 + column * (keyWidth + gapX), o.y() + 493 * s + row * (keyHeight + gapY),
                             keyWidth, keyHeight);
            QVERIFY2(g.keys.at(i) == key, qPrintable(QString::number(i)));
        }
    }

    // The rules every shape a player holds keeps, at ratios 1 and 3: no text under 12
    // pixels, a label shrinking at most a quarter under the others, at least 6 pixels
    // between keys (all of a fingertip here). Beyond the designed phone, the word row is
    // the largest text, at least as tall as a key and 16 pixels clear of every edge; a
    // screen wider than tall keeps its keyboard 16 pixels clear of every edge too.
    void theBoardsRulesHoldOnEveryShape_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("ratio");
        const QSizeF shapes[] = {{360, 640},  {360, 780},   {412, 915},   {640, 360},  {800, 1280},
                                 {1280, 800}, {1536, 2048}, {2048, 1536}, {1920, 1080}};
        for (const QSizeF &shape : shapes)
            for (const qreal ratio : {1.0, 3.0})
                QTest::addRow("%gx%g at %g", shape.width(), shape.height(), ratio) << shape << ratio;
    }
    void theBoardsRulesHoldOnEveryShape()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, ratio);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 160, ratio);
        for (const qreal size : {g.slotFontSize, g.labelFontSize, g.categoryFontSize, g.labelMinFontSize})
            QVERIFY2(size >= 12, qPrintable(QString::number(size)));
        QVERIFY(g.labelMinFontSize >= 0.75 * g.labelFontSize - 1e-9 && g.labelMinFontSize <= g.categoryFontSize);
        for (int i = 0; i < g.keys.size(); ++i) {
            const QRectF &key = g.keys.at(i);
            QVERIFY(key.width() >= 48 - 1e-9 && key.height() >= 48 - 1e-9);
            if (i % 6 < 5 && i + 1 < g.keys.size())
                QVERIFY2(g.keys.at(i + 1).left() - key.right() >= 6 - 1e-9, qPrintable(QString::number(i)));
            if (i + 6 < g.keys.size())
                QVERIFY2(g.keys.at(i + 6).top() - key.bottom() >= 6 - 1e-9, qPrintable(QString::number(i)));
        }
        const QRectF clear = QRectF(QPointF(0, 0), screen).adjusted(16, 16, -16, -16);
        if (screen.width() > screen.height())
            QVERIFY(clear.contains(g.keyboard));
        if (screen.width() > screen.height() * 9 / 16) {
            QVERIFY2(clear.contains(g.wordRow), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(g.wordRow.x())
                                                               .arg(g.wordRow.y())
                                                               .arg(g.wordRow.width())
                                                               .arg(g.wordRow.height())));
            QVERIFY(g.wordRow.height() >= g.keys.first().height() - 1e-9);
            QVERIFY(g.slotFontSize > g.categoryFontSize && g.slotFontSize > g.labelFontSize);
        }
    }

    // Taller than 9:16: the board of the window's width, its header where that board
    // has it, its keys at the bottom where thumbs rest, and the height between given
    // to the gallows, which grows and stays clear of the labels and the word row.
    void aTallerScreenGivesItsSpareHeightToTheGallows_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<bool>("gallowsUnderLabels");
        QTest::newRow("19.5:9") << QSizeF(720, 1560) << false;
        QTest::newRow("20:9") << QSizeF(720, 1600) << true;
        QTest::newRow("9:21") << QSizeF(720, 1680) << true;
        QTest::newRow("very tall") << QSizeF(720, 2400) << true;
    }
    void aTallerScreenGivesItsSpareHeightToTheGallows()
    {
        QFETCH(QSizeF, screen);
        QFETCH(bool, gallowsUnderLabels);
        const auto frame = BoardLayout::compute(720, 1280, 320);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 320);
        const QPointF down(0, screen.height() - 1280);
        QCOMPARE(g.scale, frame.scale);
        QCOMPARE(g.backButton, frame.backButton);
        // The heading stays with the labels under it, as on the 9:16 board: over them,
        // its right edge where it was.
        QCOMPARE(g.categoryLabel.height(), frame.categoryLabel.height());
        QCOMPARE(g.categoryLabel.left(), g.roundLabel.left());
        QCOMPARE(g.categoryLabel.right(), frame.categoryLabel.right());
        QVERIFY(near(g.roundLabel.top() - g.categoryLabel.top(), frame.roundLabel.top() - frame.categoryLabel.top()));
        QCOMPARE(g.keyboard, frame.keyboard.translated(down));
        for (int i = 0; i < 29; ++i)
            QCOMPARE(g.keys.at(i), frame.keys.at(i).translated(down));
        QCOMPARE(g.wordRow, frame.wordRow.translated(down));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(g.dashes.at(i), frame.dashes.at(i).translated(down));
        QVERIFY(g.gallows.width() > frame.gallows.width());
        QCOMPARE(g.gallows.width() / g.gallows.height(), 250.0 / 230);
        QVERIFY(g.gallows.top() >= g.categoryLabel.bottom());
        QVERIFY(g.gallows.bottom() <= g.letterSlots.first().top());
        QCOMPARE(g.gallows.top() >= g.recordLabel.bottom(), gallowsUnderLabels);
        for (const QRectF &label : {g.roundLabel, g.recordLabel}) {
            QVERIFY(apart(label, g.gallows));
            QVERIFY(label.width() >= 300 * g.scale);
        }
    }

    // Wider than tall: two columns, the header, gallows and word row on the left and
    // the keyboard at the bottom right, both clear of the window's edges; the word row
    // starts at its column's left edge, as designed, and is at least as tall as a key.
    void aWideScreenShowsTwoColumns_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("phone on its side") << QSizeF(640, 360) << 1.0;
        QTest::newRow("phone on its side, ratio 3") << QSizeF(640, 360) << 3.0;
        QTest::newRow("long phone on its side") << QSizeF(780, 360) << 3.0;
        QTest::newRow("tablet") << QSizeF(2048, 1536) << 1.0;
        QTest::newRow("tablet, ratio 2") << QSizeF(1024, 768) << 2.0;
        QTest::newRow("10-inch tablet") << QSizeF(1280, 800) << 1.0;
        QTest::newRow("desktop") << QSizeF(1920, 1080) << 1.0;
        QTest::newRow("ultra-wide") << QSizeF(3440, 1000) << 1.0;
    }
    void aWideScreenShowsTwoColumns()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, ratio);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 160, ratio);
        const qreal edge = std::max(16.0, screen.height() / 45);
        for (const QRectF &rect : {g.backTouchArea, g.categoryLabel, g.roundLabel, g.recordLabel, g.gallows, g.wordRow})
            QVERIFY(rect.right() <= g.keyboard.left());
        QVERIFY(near(g.keyboard.right(), screen.width() - edge));
        QVERIFY(near(g.keyboard.bottom(), screen.height() - edge));
        QVERIFY(near(g.wordRow.bottom(), screen.height() - edge));
        QVERIFY(near(g.wordRow.left(), edge));
        QVERIFY(near(g.dashes.first().left(), edge));
        QVERIFY(near(g.backButton.top(), edge));
        // The row's letters stand on its dashes, whatever its height.
        QVERIFY(near(g.letterSlots.first().bottom(), g.letterLine + g.slotFontSize / 7));
        QVERIFY(g.wordRow.height() >= g.keys.first().height() - 1e-9);
        QVERIFY(g.slotFontSize > g.categoryFontSize && g.slotFontSize > g.labelFontSize);
        // The row's pitch takes what its column gives it, up to half again a key's height.
        const qreal pitch = g.dashes.at(1).left() - g.dashes.at(0).left();
        QVERIFY(near(pitch * 10.125, g.keyboard.left() - std::max(8.0, 10 * g.keyUnit) - edge)
                || g.wordRow.height() <= 1.5 * g.keys.first().height() + 1e-6);
    }

    // Every shape a player holds, at ratios 1 and 3: keys at least a fingertip from
    // 640x360 up, the back button's touch area a fingertip, everything in the window
    // and nothing on anything else.
    void everyShapeFitsTheHand_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<qreal>("ratio");
        const QSizeF shapes[] = {{360, 640},  {1080, 1920}, {360, 780},   {412, 915},   {768, 1024},  {1536, 2048},
                                 {640, 360},  {780, 360},   {1024, 768},  {2048, 1536}, {1920, 1080}, {1280, 720},
                                 {1366, 768}, {800, 800},   {3440, 1440}, {1000, 361}};
        for (const QSizeF &shape : shapes)
            for (const qreal ratio : {1.0, 3.0})
                QTest::addRow("%gx%g at %g", shape.width(), shape.height(), ratio) << shape << ratio;
    }
    void everyShapeFitsTheHand()
    {
        QFETCH(QSizeF, screen);
        QFETCH(qreal, ratio);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 160, ratio);
        const QRectF window(QPointF(0, 0), screen);
        for (const QRectF &key : g.keys) {
            QVERIFY2(key.width() >= 48 - 1e-9 && key.height() >= 48 - 1e-9,
                     qPrintable(QStringLiteral("key %1x%2").arg(key.width()).arg(key.height())));
        }
        QCOMPARE(g.fingertip, 48.0);
        QVERIFY(g.backTouchArea.width() >= 48 && g.backTouchArea.height() >= 48);
        QVERIFY(g.backTouchArea.contains(g.backButton.center()));

        QList<std::pair<QString, QRectF>> parts{{u"back"_s, g.backTouchArea},     {u"category"_s, g.categoryLabel},
                                                {u"round"_s, g.roundLabel},       {u"record"_s, g.recordLabel},
                                                {u"gallows"_s, g.gallows},        {u"word row"_s, g.wordRow},
                                                {u"last dash"_s, g.dashes.last()}};
        for (int i = 0; i < g.keys.size(); ++i)
            parts.append({BoardLayout::keyRows().at(i / 6).at(i % 6), g.keys.at(i)});
        for (const auto &[name, rect] : parts) {
            QVERIFY2(window.contains(rect), qPrintable(name));
            QVERIFY2(rect.width() > 0 && rect.height() > 0, qPrintable(name));
        }
        for (qsizetype i = 0; i < parts.size(); ++i)
            for (qsizetype j = i + 1; j < parts.size(); ++j) {
                if (parts.at(j).first == u"last dash"_s && parts.at(i).first == u"word row"_s)
                    continue; // the row holds its dashes
                QVERIFY2(apart(parts.at(i).second, parts.at(j).second),
                         qPrintable(parts.at(i).first + u" on "_s + parts.at(j).first));
            }
    }

    // A window with no room, as a window has for a moment while it is made, still
    // lays out to finite rectangles: nothing divides by a unit of 0.
    void aWindowWithNoRoomStillLaysOut_data()
    {
        QTest::addColumn<QSizeF>("screen");
        for (const QSizeF size : {QSizeF(0, 0), QSizeF(0, 500), QSizeF(500, 0), QSizeF(1, 1), QSizeF(-5, 300)})
            QTest::addRow("%gx%g", size.width(), size.height()) << size;
    }
    void aWindowWithNoRoomStillLaysOut()
    {
        QFETCH(QSizeF, screen);
        const auto g = BoardLayout::compute(screen.width(), screen.height(), 160);
        QList<QRectF> rects{g.backButton,  g.backTouchArea, g.categoryLabel, g.roundLabel,
                            g.recordLabel, g.gallows,       g.wordRow,       g.keyboard};
        rects << g.keys << g.dashes << g.letterSlots;
        for (const QRectF &rect : std::as_const(rects))
            QVERIFY(qIsFinite(rect.x()) && qIsFinite(rect.y()) && qIsFinite(rect.width()) && qIsFinite(rect.height()));
        QVERIFY(qIsFinite(g.scale) && qIsFinite(g.keyUnit));
    }
};

QTEST_GUILESS_MAIN(BoardLayoutTest)
#include "tst_boardlayout.moc"

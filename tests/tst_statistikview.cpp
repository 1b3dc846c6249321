/*
 * Checks the statistics chart from number to pixel. Three stored counts become a ColumnChart,
 * whose ChartAxis is scaled to the largest of them; StatistikLayout turns that chart and a screen
 * size into rectangles and font sizes; StatistikView joins the two for the visible screen. The
 * early tests need no screen and pin the axis, the texts and the layout. The later ones open the
 * view in a harness or a real window and compare it with what those same functions return, so they
 * rest on the early ones. Where a test needs counts, it writes them to the store before opening
 * the screen.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "WindowShapes.h"
#include "views/ScreenNames.h"
#include "views/statistics/ColumnChart.h"
#include "views/statistics/StatistikView.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Up to 2^53 a double holds every whole number exactly; above it neighbours start to merge.
constexpr qint64 largestExactStored = qint64(1) << 53;
// As a double this rounds up to 2^63, which no longer fits a qint64, so the rows using it catch a
// count that takes a detour through a real.
constexpr qint64 largestWhole = std::numeric_limits<qint64>::max();
// The separator expected between groups of digits. It is not an ordinary space, so a number cannot
// be broken over two lines and longestWord() does not split at it.
const QString nbsp = QStringLiteral("\u00A0");

// The column order is fixed here: index 0 is played, 1 is won, 2 is lost. The tests below address
// columns, values and areas by these indexes, and the names must match what the view itself uses.
ColumnChart chartOf(qint64 played, qint64 won, qint64 lost)
{
    return ColumnChart({{QStringLiteral("Totalt runder"), played},
                        {QStringLiteral("Spill vunnet"), won},
                        {QStringLiteral("Rapte runder"), lost}});
}

// Inside, allowing for the rounding of sums of reals.
bool within(const QRectF &inner, const QRectF &outer)
{
    // Far below a pixel, so it forgives rounding without hiding a part that really sticks out.
    constexpr qreal slack = 1e-6;
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
           && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// A column's name may wrap at its spaces, so only its longest word has to fit the width: "Totalt
// runder" needs room for 6 characters, not 13.
qsizetype longestWord(const QString &text)
{
    qsizetype most = 0;
    for (const QString &word : text.split(u' '))
        most = std::max(most, word.size());
    return most;
}

// The width a text takes at the layout's estimate of the faces' glyphs.
qreal widthOf(qsizetype characters, qreal font)
{
    // Uses the layout's own constant instead of measuring a font, so the checks give the same
    // result whichever fonts the machine has.
    return qreal(characters) * StatistikLayout::glyphWidth * font;
}
} // namespace

// The statistics screen: the axis and the layout of its chart as pure functions,
// how it reads the three counts from a real store, and the chart in the real window.
class StatistikViewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Needs a started game that shows a screen with the "Statistikk" button. Gives null if the tap
    // fails or another kind of screen comes up, so callers verify the result before using it.
    StatistikView *openInWindow(TestGame &game)
    {
        if (!game.tap(QStringLiteral("Statistikk")))
            return nullptr;
        return qobject_cast<StatistikView *>(game.navigator().currentScreen());
    }

private slots:
    // Qt Test calls this before every test function and again before every data row. All of them
    // share the one folder.
    void init() { TestGame::useTemporaryDataFolder(dir); }

    // The rows fit one rule: take the smallest step of 1, 2 or 5 times a power of ten that reaches
    // the count in at most five intervals, and never a step below 1.
    void axisStepsAreRoundAndReachTheLargestCount_data()
    {
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("intervals");
        // Without any count the axis still runs from 0 to 5, so its top is never 0 and can be
        // divided by.
        QTest::newRow("nothing counted") << qint64(0) << 1.0 << 5;
        QTest::newRow("negative, from a damaged store") << qint64(-4) << 1.0 << 5;
        QTest::newRow("1") << qint64(1) << 1.0 << 5;
        QTest::newRow("3") << qint64(3) << 1.0 << 5;
        QTest::newRow("5") << qint64(5) << 1.0 << 5;
        // The first count that five steps of 1 cannot reach. Three steps of 2 end exactly on 6, so
        // no spare interval is added.
        QTest::newRow("6") << qint64(6) << 2.0 << 3;
        QTest::newRow("7") << qint64(7) << 2.0 << 4;
        QTest::newRow("10") << qint64(10) << 2.0 << 5;
        // Five steps of 2 end at 10, short of 12, so the step becomes 5 and three of them reach
        // 15.
        QTest::newRow("12") << qint64(12) << 5.0 << 3;
        QTest::newRow("99") << qint64(99) << 20.0 << 5;
        QTest::newRow("100") << qint64(100) << 20.0 << 5;
        // One above 100 is enough to change the step: 5 x 20 stops at 100, so the axis becomes 3 x
        // 50 = 150.
        QTest::newRow("101") << qint64(101) << 50.0 << 3;
        QTest::newRow("1000") << qint64(1000) << 200.0 << 5;
        QTest::newRow("1001") << qint64(1001) << 500.0 << 3;
        QTest::newRow("largest number a store file keeps") << largestExactStored << 2e15 << 5;
        // Five steps of 2e18 make a top of 1e19, which is more than a qint64 can hold. The axis
        // therefore has to work in reals.
        QTest::newRow("largest whole number") << largestWhole << 2e18 << 5;
    }
    void axisStepsAreRoundAndReachTheLargestCount()
    {
        QFETCH(qint64, largest);
        QFETCH(double, step);
        QFETCH(int, intervals);
        const ChartAxis axis = ChartAxis::forMaximum(largest);
        QCOMPARE(axis.step, step);
        QCOMPARE(axis.intervals, intervals);
        QVERIFY(axis.top() >= double(largest));
        const QList<double> ticks = axis.ticks();
        // There is one tick more than there are intervals, since both 0 and the top have one.
        QCOMPARE(ticks.size(), intervals + 1);
        QCOMPARE(ticks.first(), 0.0);
        QCOMPARE(ticks.last(), axis.top());
        for (qsizetype i = 1; i < ticks.size(); ++i)
            QCOMPARE(ticks.at(i) - ticks.at(i - 1), step);
        // The largest count reaches the top or the last step below it, never beyond.
        QCOMPARE(axis.fraction(largest), largest > 0 ? double(largest) / axis.top() : 0.0);
        // With a largest count of 12 the top is 15 and the fraction 0.8; with 5 the top is 5 and
        // the fraction exactly 1. Anything above 1 would draw a column out of the plot.
        QVERIFY(axis.fraction(largest) <= 1);
        QCOMPARE(axis.fraction(0), 0.0);
    }

    void numbersReadAsNorwegianWritesThem_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("3") << qint64(3) << "3";
        // Together with the next row this marks where grouping begins: 9999 has no separator,
        // 10000 has one.
        QTest::newRow("four digits stay whole") << qint64(9999) << "9999";
        QTest::newRow("five digits in groups") << qint64(10000) << u"10"_s + nbsp + u"000"_s;
        QTest::newRow("millions") << qint64(1234567) << u"1"_s + nbsp + u"234"_s + nbsp + u"567"_s;
        // Formatting by way of a double would end in 808 instead of 807.
        QTest::newRow("largest whole number, every digit kept")
            << largestWhole
            << QStringList({u"9"_s, u"223"_s, u"372"_s, u"036"_s, u"854"_s, u"775"_s, u"807"_s}).join(nbsp);
    }
    void numbersReadAsNorwegianWritesThem()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(ColumnChart::number(value), text);
        // The value goes in the first column only, so the last check below also shows that the
        // second column's text is not touched by it.
        const ColumnChart chart = chartOf(value, 0, 0);
        QCOMPARE(chart.valueText(0), text);
        QCOMPARE(chart.spoken(0), u"Totalt runder: "_s + text);
        QCOMPARE(chart.spoken(1), QStringLiteral("Spill vunnet: 0"));
    }

    void axisTextsNameEachTick()
    {
        QCOMPARE(chartOf(0, 0, 0).tickTexts(), QStringList({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        QCOMPARE(chartOf(3, 2, 1).tickTexts(), QStringList({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        // The largest count is in the second column here, so an axis scaled to the played rounds
        // alone would fail: 7 would give steps of 2, while 12 gives steps of 5.
        QCOMPARE(chartOf(7, 12, 1).tickTexts(), QStringList({u"0"_s, u"5"_s, u"10"_s, u"15"_s}));
        QCOMPARE(chartOf(1000, 0, 0).tickTexts(),
                 QStringList({u"0"_s, u"200"_s, u"400"_s, u"600"_s, u"800"_s, u"1000"_s}));
        // The top tick, 1e19, lies beyond qint64, so tick texts cannot be made by turning the tick
        // into a whole number first.
        QCOMPARE(chartOf(largestWhole, 0, 0).tickTexts().last(),
                 QStringList({u"10"_s, u"000"_s, u"000"_s, u"000"_s, u"000"_s, u"000"_s, u"000"_s}).join(nbsp));
    }

    // A game closed in the middle of a word has counted that word as played only; a
    // damaged store may hold more won than played. The chart shows what it is given.
    void chartShowsTheCountsAsGivenAndDerivesNoneFromTheOthers_data()
    {
        QTest::addColumn<qint64>("played");
        QTest::addColumn<qint64>("won");
        QTest::addColumn<qint64>("lost");
        QTest::newRow("the example") << qint64(3) << qint64(2) << qint64(1);
        // Won and lost add up to 3, not 4. A chart that worked out one count from the other two
        // would show a different number.
        QTest::newRow("a word left unfinished") << qint64(4) << qint64(2) << qint64(1);
        // The axis must follow the 6 won rounds; scaled to the 1 played round, the second column
        // would leave the plot.
        QTest::newRow("more won than played") << qint64(1) << qint64(6) << qint64(0);
        QTest::newRow("only lost") << qint64(0) << qint64(0) << qint64(9);
    }
    void chartShowsTheCountsAsGivenAndDerivesNoneFromTheOthers()
    {
        QFETCH(qint64, played);
        QFETCH(qint64, won);
        QFETCH(qint64, lost);
        const ColumnChart chart = chartOf(played, won, lost);
        QCOMPARE(chart.columns().at(0).winRounds, played);
        QCOMPARE(chart.columns().at(1).winRounds, won);
        QCOMPARE(chart.columns().at(2).winRounds, lost);
        QVERIFY(!chart.empty());
        // Any of the three counts can be the one that sets the scale.
        QCOMPARE(chart.axis(), ChartAxis::forMaximum(std::max({played, won, lost})));
        const StatistikLayout l = StatistikLayout::forScreen(360, 640, chart);
        // Heights stand in the ratio of the counts.
        const qreal byPlayed = l.columns.at(0).height() / qreal(std::max<qint64>(played, 1));
        // When both counts are 0 the two columns are equally low, so neither is taller and the
        // comparison still holds.
        QCOMPARE(l.columns.at(1).height() > l.columns.at(0).height(), won > played);
        // A count of 0 is drawn as a low step that is in no ratio to anything, so the ratio is
        // only checked when both counts are above 0. With 4 played and 2 won the second column is
        // half as high as the first.
        if (played > 0 && won > 0)
            QVERIFY(qAbs(l.columns.at(1).height() - byPlayed * qreal(won)) < 1e-6);
    }

    void layoutKeepsTheChartInTheBodyAndItsPartsApart_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qint64>("played");
        QTest::addColumn<qint64>("won");
        QTest::addColumn<qint64>("lost");
        const QList<std::pair<const char *, QSizeF>> sizes{
            {"phone", {360, 640}},           {"phone turned", {640, 360}},
            {"full HD", {1080, 1920}},       {"full HD turned", {1920, 1080}},
            {"tablet", {1200, 1600}},        {"tablet turned", {1600, 1200}},
            {"smallest window", {240, 320}}, {"tall phone", {360, 800}}};
        // The charts are chosen for their extremes: all columns at the low step, an ordinary
        // chart, long numbers side by side, and the longest texts possible, 19 digits with 6
        // separators, next to a column of 0.
        const QList<std::tuple<const char *, qint64, qint64, qint64>> charts{{"nothing counted", 0, 0, 0},
                                                                             {"the example", 3, 2, 1},
                                                                             {"millions", 123456789, 98765432,
                                                                              24691357},
                                                                             {"largest numbers", largestWhole,
                                                                              largestWhole - 1, 0}};
        // Every size meets every chart, 8 x 4 = 32 rows, since a narrow screen and a long number
        // may each fit alone but not together.
        for (const auto &[sizeName, size] : sizes)
            for (const auto &[chartName, played, won, lost] : charts)
                QTest::addRow("%s, %s", sizeName, chartName) << size << played << won << lost;
    }
    void layoutKeepsTheChartInTheBodyAndItsPartsApart()
    {
        QFETCH(QSizeF, size);
        QFETCH(qint64, played);
        QFETCH(qint64, won);
        QFETCH(qint64, lost);
        const ColumnChart chart = chartOf(played, won, lost);
        const StatistikLayout l = StatistikLayout::forScreen(size.width(), size.height(), chart);
        // The layout counts from the top left corner of the body, not of the window, so the body
        // starts at 0, 0 here. The window test adds the action bar's height back.
        const QRectF body(QPointF(0, 0), StatistikLayout::bodyOf(size.width(), size.height()));
        QVERIFY(body.height() < size.height()); // the action bar is above it
        QVERIFY(within(l.panel, body));
        QVERIFY(within(l.plot, l.panel));
        QVERIFY(l.plot.height() > 0);
        QCOMPARE(l.columns.size(), 3);
        QCOMPARE(l.values.size(), 3);
        QCOMPARE(l.names.size(), 3);
        QCOMPARE(l.areas.size(), 3);

        for (int i = 0; i < 3; ++i) {
            const QRectF &column = l.columns.at(i);
            const QRectF &value = l.values.at(i);
            const QRectF &name = l.names.at(i);
            QVERIFY2(within(column, l.plot), qPrintable(QString::number(i)));
            // Y grows downwards, so the plot's bottom is the baseline and a taller column has a
            // smaller top.
            QCOMPARE(column.bottom(), l.plot.bottom());
            QVERIFY(column.height() > 0); // a 0 shows too, as a low step
            // The count sits on the column, the name under the baseline.
            QVERIFY(value.bottom() <= column.top());
            // The count may not float away from its column either: the gap is at most 10 units of
            // the layout's scale.
            QVERIFY(value.bottom() >= column.top() - 10 * l.scaleFactor);
            QVERIFY(qAbs(value.center().x() - column.center().x()) < 1e-6);
            QVERIFY(name.top() >= l.plot.bottom());
            QVERIFY(qAbs(name.center().x() - column.center().x()) < 1e-6);
            for (const QRectF &part : {column, value, name}) {
                QVERIFY(within(part, l.panel));
                // The area is the rectangle the column's item takes in the window, so it has to
                // hold the bar, the count and the name together.
                QVERIFY(within(part, l.areas.at(i)));
            }
            // Texts fit their places at the estimate the layout works with.
            const MedalRecord &record = chart.columns().at(i);
            QVERIFY(widthOf(chart.valueText(i).size(), l.valueFont) <= value.width() + 1e-6);
            QVERIFY(widthOf(longestWord(record.winLostName), l.nameFont) <= name.width() + 1e-6);
            // Each text needs the height of at least one line, taken as 1.3 times its font size.
            QVERIFY(l.nameFont * 1.3 <= name.height() + 1e-6);
            QVERIFY(l.valueFont * 1.3 <= value.height() + 1e-6);
            if (i > 0) {
                // In list order from left to right, clear of each other.
                QVERIFY(column.left() > l.columns.at(i - 1).right());
                // Areas may touch but not overlap, otherwise one spot would belong to two columns.
                QVERIFY(l.areas.at(i).left() >= l.areas.at(i - 1).right() - 1e-6);
            }
            // The height is the count's share of the axis, or the low step of a count that small.
            const qreal share = l.plot.height() * chart.axis().fraction(record.winRounds);
            // With counts 3, 2 and 1 on an axis to 5 the shares are 0.6, 0.4 and 0.2 of the plot.
            // A column taller than its share is only accepted as the low step: a 0 has a share of
            // 0 and still shows, but no higher than stubHeight allows.
            if (share >= column.height() - 1e-6)
                QVERIFY(qAbs(column.height() - share) < 1e-6);
            else
                QVERIFY(column.height() <= StatistikLayout::stubHeight * l.scaleFactor + 1e-6);
        }

        // One line and one number for each tick, evenly from the baseline to the top.
        const QStringList ticks = chart.tickTexts();
        QCOMPARE(l.tickLines.size(), ticks.size());
        QCOMPARE(l.tickLabels.size(), ticks.size());
        // Tick lines are listed upwards from 0, in the same order as the tick texts, so index i
        // means the same tick in both.
        QCOMPARE(l.tickLines.first(), l.plot.bottom());
        QVERIFY(qAbs(l.tickLines.last() - l.plot.top()) < 1e-6);
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            const QRectF &label = l.tickLabels.at(i);
            QVERIFY(within(label, l.panel));
            QVERIFY(label.right() <= l.plot.left());
            // The label is centred on its line, so half of the topmost one rises above the plot.
            // Together with the panel check this demands free space between the plot's top and the
            // panel's edge.
            QVERIFY(qAbs(label.center().y() - l.tickLines.at(i)) < 1e-6);
            QVERIFY(widthOf(ticks.at(i).size(), l.tickFont) <= label.width() + 1e-6);
            // A later tick lies higher on the screen, so its label must end before the previous
            // one begins. This is what limits the tick font on low screens.
            if (i > 0)
                QVERIFY(label.bottom() <= l.tickLabels.at(i - 1).top() + 1e-6);
        }
        // The note has a place in every layout, also when there are counts and it is not shown.
        QVERIFY(within(l.note, l.plot));
        for (const qreal font : {l.tickFont, l.valueFont, l.nameFont, l.noteFont})
            QVERIFY(font > 0);
    }

    // On every shape the chart takes the body's height: no band of empty screen above or
    // below the panel is more than a tenth of the body (a tall phone gives the panel its
    // extra height), and the upright 9:16 phone keeps its designed panel.
    void theChartTakesTheBodysHeightOnEveryShape_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : WindowShapes::all())
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void theChartTakesTheBodysHeightOnEveryShape()
    {
        QFETCH(QSize, size);
        // Six-digit counts put the fonts under pressure: the axis runs to 1 000 000 in steps of
        // 200 000, and its labels take width from the columns.
        const StatistikLayout l = StatistikLayout::forScreen(size.width(), size.height(), chartOf(987654, 432109, 5));
        const QSizeF body = StatistikLayout::bodyOf(size.width(), size.height());
        QVERIFY2(l.panel.top() <= body.height() * 0.1 && body.height() - l.panel.bottom() <= body.height() * 0.1,
                 qPrintable(
                     QStringLiteral("%1 above, %2 below").arg(l.panel.top()).arg(body.height() - l.panel.bottom())));
        // No shape may pay for a fitting chart with text too small to read.
        for (const qreal font : {l.tickFont, l.valueFont, l.nameFont, l.noteFont})
            QVERIFY2(font >= 12, qPrintable(QString::number(font)));
    }
    void theUprightPhoneKeepsItsPanel_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("360x640") << QSizeF(360, 640);
        QTest::newRow("1080x1920") << QSizeF(1080, 1920);
    }
    void theUprightPhoneKeepsItsPanel()
    {
        QFETCH(QSizeF, size);
        // One unit is a 1080th of the width. At 360x640 it is 1/3, which gives a panel 333.3 wide
        // and 483.3 high, 54.3 below the body's top; at 1080x1920 the panel is 1000 by 1450, 163
        // below it.
        const qreal u = size.width() / 1080;
        const qreal width = size.width() - 80 * u, height = width * 1.45;
        // Written out instead of taken from bodyOf(), so that a change of the action bar's share,
        // 7.5 percent of the height, shows up here.
        const qreal body = size.height() * 0.925;
        const StatistikLayout l = StatistikLayout::forScreen(size.width(), size.height(), chartOf(3, 2, 1));
        QCOMPARE(l.panel, QRectF(40 * u, (body - height) / 2, width, height));
    }

    void countsAreReadAsTheirLeadingWholeNumber_data()
    {
        QTest::addColumn<StoreValue>("played");
        QTest::addColumn<StoreValue>("won");
        QTest::addColumn<StoreValue>("lost");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("never written") << StoreValue() << StoreValue() << StoreValue() << QList<qint64>{0, 0, 0};
        QTest::newRow("numbers") << StoreValue(3) << StoreValue(2) << StoreValue(1) << QList<qint64>{3, 2, 1};
        QTest::newRow("zeros") << StoreValue(0) << StoreValue(0) << StoreValue(0) << QList<qint64>{0, 0, 0};
        // Reading stops at the first character that is not a digit; text that does not start with
        // a number counts as 0.
        QTest::newRow("text with digits first")
            << StoreValue("12abc") << StoreValue("abc") << StoreValue("7") << QList<qint64>{12, 0, 7};
        // The fraction is cut off, not rounded: 4.9 gives 4. A decimal comma ends the number just
        // as a point does.
        QTest::newRow("decimal text") << StoreValue("4.9") << StoreValue("0.5") << StoreValue("10,2")
                                      << QList<qint64>{4, 0, 10};
        // A leading blank or plus sign is accepted. The minus sign is understood too, but a count
        // below 0 is shown as 0.
        QTest::newRow("blanks and signs")
            << StoreValue(" 5") << StoreValue("+6") << StoreValue("-3") << QList<qint64>{5, 6, 0};
        QTest::newRow("negative numbers")
            << StoreValue(-1) << StoreValue(-20) << StoreValue(2) << QList<qint64>{0, 0, 2};
        // A list is not a number, even when its only entry reads as one.
        QTest::newRow("empty text and a list")
            << StoreValue(u""_s) << StoreValue(makeTextList({u"5"_s})) << StoreValue(1) << QList<qint64>{0, 0, 1};
        QTest::newRow("the largest numbers")
            << StoreValue(largestWhole) << StoreValue(largestExactStored) << StoreValue("9000000000000000000")
            << QList<qint64>{largestWhole, largestExactStored, 9000000000000000000};
        // Twenty digits do not fit a qint64. Such a text becomes 0 and is not capped at the
        // largest number.
        QTest::newRow("more digits than any count")
            << StoreValue("99999999999999999999") << StoreValue(1) << StoreValue(1) << QList<qint64>{0, 1, 1};
    }
    void countsAreReadAsTheirLeadingWholeNumber()
    {
        QFETCH(StoreValue, played);
        QFETCH(StoreValue, won);
        QFETCH(StoreValue, lost);
        QFETCH(QList<qint64>, shown);
        ScreenHarness h;
        h.registerScreen<StatistikView>(ScreenName::StatistikView);
        h.store.write(StoreKey::roundsPlayed, played);
        h.store.write(StoreKey::roundsWon, won);
        h.store.write(StoreKey::roundsLost, lost);
        // Taken after the test's own writes, so the comparison at the end sees only what opening
        // the screen changed.
        const auto before = storeContents(h.store);
        auto *view = h.openAs<StatistikView>(ScreenName::StatistikView);
        QVERIFY(view);
        const QList<MedalRecord> expected{{QStringLiteral("Totalt runder"), shown.at(0)},
                                          {QStringLiteral("Spill vunnet"), shown.at(1)},
                                          {QStringLiteral("Rapte runder"), shown.at(2)}};
        QCOMPARE(view->medalsAC(), expected);
        // The same records as the screen's visual side gets them, through the property system:
        // maps with string keys. Renaming a key or the property would break that side without any
        // compiler error, so the names are checked here as text.
        const QVariantList forLook = view->property("medalsAC").toList();
        QCOMPARE(forLook.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QVariantMap record = forLook.at(i).toMap();
            QCOMPARE(record.value(QStringLiteral("winLostName")).toString(), expected.at(i).winLostName);
            QCOMPARE(record.value(QStringLiteral("winRounds")).toLongLong(), expected.at(i).winRounds);
            QCOMPARE(record.value(QStringLiteral("spoken")).toString(), view->columnchart1().spoken(i));
        }
        // True only when all three shown counts are 0, which includes stored values that merely
        // read as 0, such as negative ones.
        QCOMPARE(view->nothingCounted(), shown == QList<qint64>({0, 0, 0}));
        // The layout is worked out for the counts read, not for the empty chart before.
        QCOMPARE(view->layout(),
                 StatistikLayout::forScreen(h.metrics.width(), h.metrics.height(), view->columnchart1()));
        // Reading changes nothing and saves nothing.
        QCOMPARE(storeContents(h.store), before);
        // The test's own writes are still in memory only, so a file here would mean that opening
        // the screen forced a save.
        QVERIFY(!QFile::exists(h.store.filePath()));
    }

    void backButtonGoesHomeOnceAndWritesNothing()
    {
        ScreenHarness h;
        h.registerScreen<StatistikView>(ScreenName::StatistikView);
        // Going back needs a screen registered under the home name to land on.
        h.registerProbes({ScreenName::quibbet_esHomeView});
        h.store.write(StoreKey::roundsPlayed, 4);
        auto *view = h.openAs<StatistikView>(ScreenName::StatistikView);
        QVERIFY(view);
        const auto before = storeContents(h.store);
        // Two calls before the navigation has settled, like a quick double tap. The second must
        // not add another home screen to the stack.
        view->backHanlder();
        view->backHanlder();
        h.settle();
        QCOMPARE(h.stack(), QStringList({ScreenName::quibbet_esHomeView}));
        QCOMPARE(storeContents(h.store), before);
    }

    void aTurnedScreenIsLaidOutAfresh()
    {
        ScreenHarness h(true, {360, 640});
        h.registerScreen<StatistikView>(ScreenName::StatistikView);
        h.store.write(StoreKey::roundsPlayed, 3);
        auto *view = h.openAs<StatistikView>(ScreenName::StatistikView);
        QVERIFY(view);
        // The size changes while the screen is open, so the view has to react to the metrics and
        // not only read them when it opens.
        h.metrics.setSize(640, 360);
        QCOMPARE(view->layout(), StatistikLayout::forScreen(640, 360, view->columnchart1()));
        QVERIFY(view->layout().panel.width() > view->layout().panel.height());
    }

    // The chart in the window: one text for each column, where the layout puts it,
    // the columns grown to their heights, and the note when nothing was counted.
    void theChartInTheWindowShowsEachColumnAsOneText_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<StoreValue>("played");
        QTest::addColumn<StoreValue>("won");
        QTest::addColumn<StoreValue>("lost");
        QTest::addColumn<QStringList>("spoken");
        const QStringList none{u"Totalt runder: 0"_s, u"Spill vunnet: 0"_s, u"Rapte runder: 0"_s};
        QTest::newRow("fresh store, phone") << QSize(360, 640) << StoreValue() << StoreValue() << StoreValue() << none;
        QTest::newRow("fresh store, tablet turned")
            << QSize(1600, 1200) << StoreValue() << StoreValue() << StoreValue() << none;
        QTest::newRow("stored texts") << QSize(360, 640) << StoreValue("12abc") << StoreValue("abc") << StoreValue(5)
                                      << QStringList(
                                             {u"Totalt runder: 12"_s, u"Spill vunnet: 0"_s, u"Rapte runder: 5"_s});
        // The spoken text carries the same non-breaking separators as the visible number, so the
        // expected strings need them as well.
        QTest::newRow("large counts") << QSize(640, 360) << StoreValue(123456) << StoreValue(100000)
                                      << StoreValue(23456)
                                      << QStringList({u"Totalt runder: 123"_s + nbsp + u"456"_s,
                                                      u"Spill vunnet: 100"_s + nbsp + u"000"_s,
                                                      u"Rapte runder: 23"_s + nbsp + u"456"_s});
    }
    void theChartInTheWindowShowsEachColumnAsOneText()
    {
        QFETCH(QSize, size);
        QFETCH(StoreValue, played);
        QFETCH(StoreValue, won);
        QFETCH(StoreValue, lost);
        QFETCH(QStringList, spoken);
        TestGame game;
        QVERIFY(game.start(size));
        // The game is already running on its home screen here. Writing now is early enough because
        // the counts are read when the statistics open.
        game.store().write(StoreKey::roundsPlayed, played);
        game.store().write(StoreKey::roundsWon, won);
        game.store().write(StoreKey::roundsLost, lost);
        StatistikView *view = openInWindow(game);
        QVERIFY(view);
        // The statistics replace home on the stack instead of lying on top of it, so "Tilbake" has
        // to open home again; there is nothing beneath to return to.
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::StatistikView}));
        QVERIFY(game.findAccessible(QStringLiteral("Statistikk")));
        QVERIFY(game.findAccessible(QStringLiteral("Tilbake")));

        // The columns grow from the baseline once the screen is in.
        auto *look = game.window()
                         ->findChild<QObject *>(QStringLiteral("screens"))
                         ->property("currentItem")
                         .value<QQuickItem *>();
        QVERIFY(look);
        // Until the growth has reached 1 the bars are shorter than the layout says, and comparing
        // their rectangles would depend on timing.
        QTRY_COMPARE_WITH_TIMEOUT(look->property("grown").toReal(), 1.0, 5000);
        QQuickItem *chart = game.findNamed(QStringLiteral("columnchart1"));
        QVERIFY(chart);
        // Scene positions include the action bar and layout rectangles do not, so this origin is
        // subtracted from every position below.
        const QPointF bodyOrigin = chart->mapToScene(QPointF(0, 0));
        QCOMPARE(bodyOrigin, QPointF(0, game.app().metrics().actionBarHeight()));
        for (int i = 0; i < 3; ++i) {
            // Looking the item up by its full text proves that name and count are read out as one,
            // not as separate pieces.
            QQuickItem *column = game.findAccessible(spoken.at(i));
            QVERIFY2(column, qPrintable(spoken.at(i)));
            // Object names count from 1, layout indexes from 0: column1 belongs to areas.at(0).
            QCOMPARE(column->objectName(), QStringLiteral("column%1").arg(i + 1));
            QCOMPARE(QRectF(column->mapToScene(QPointF(0, 0)) - bodyOrigin, column->size()),
                     view->layout().areas.at(i));
            // The bar inside it stands where the layout puts the whole column.
            QQuickItem *bar = column->childItems().at(0);
            QCOMPARE(QRectF(bar->mapToScene(QPointF(0, 0)) - bodyOrigin, bar->size()), view->layout().columns.at(i));
            QQuickItem *value = game.findNamed(QStringLiteral("value%1").arg(i + 1));
            QVERIFY(value);
            QCOMPARE(value->property("text").toString(), view->columnchart1().valueText(i));
            QCOMPARE(QRectF(value->mapToScene(QPointF(0, 0)) - bodyOrigin, value->size()), view->layout().values.at(i));
        }
        const bool nothing = view->nothingCounted();
        // The note must be present when nothing was counted and absent otherwise; a note hidden
        // from view but still read out would fail here.
        QCOMPARE(game.findAccessible(view->emptyNote()) != nullptr, nothing);

        QVERIFY(game.tap(QStringLiteral("Tilbake")));
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    // The screen leaves the device's back key to the navigator: opened from home it
    // is alone on the stack, so the key ends the game, as on the home screen.
    void theBackKeyIsTheNavigatorsAndWritesNothing()
    {
        TestGame game;
        QVERIFY(game.start({360, 640}));
        QVERIFY(openInWindow(game));
        const auto before = storeContents(game.store());
        // The spy has to be connected before the key is pressed, or the signal would be missed.
        QSignalSpy quit(&game.navigator(), &ScreenNavigator::quitRequested);
        // Escape plays the part of the device's back key in the test window.
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QCOMPARE(quit.count(), 1);
        QCOMPARE(storeContents(game.store()), before);
    }
};

// Supplies main() with an application object and runs every private slot above. Since the Q_OBJECT
// class is defined in this source file, its generated moc code has to be included after it.
QTEST_MAIN(StatistikViewTest)
#include "tst_statistikview.moc"

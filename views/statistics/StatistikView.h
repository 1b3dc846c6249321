#pragma once

#include "framework/Screen.h"
#include "views/statistics/ColumnChart.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

// Where the chart's parts go, in pixels of the screen's body (below the action
// bar). Each column is given at its full height; the look grows it from the
// baseline. Lists hold one entry per column, per tick, in order.
struct StatistikLayout
{
    Q_GADGET
    QML_VALUE_TYPE(statistikLayout)
    // The panel the chart stands on, and the area from the baseline to the top tick.
    Q_PROPERTY(QRectF panel MEMBER panel CONSTANT)
    Q_PROPERTY(QRectF plot MEMBER plot CONSTANT)
    Q_PROPERTY(QList<QRectF> columns MEMBER columns CONSTANT)
    // The count above each column's top, and the name under the baseline.
    Q_PROPERTY(QList<QRectF> values MEMBER values CONSTANT)
    Q_PROPERTY(QList<QRectF> names MEMBER names CONSTANT)
    // All of a column: its value, the column and its name; what a finger or a
    // screen reader finds as the column.
    Q_PROPERTY(QList<QRectF> areas MEMBER areas CONSTANT)
    // The grid line of each tick, as its y, and the tick's number left of the plot.
    Q_PROPERTY(QList<qreal> tickLines MEMBER tickLines CONSTANT)
    Q_PROPERTY(QList<QRectF> tickLabels MEMBER tickLabels CONSTANT)
    // The words that stand in the empty chart before anything was counted.
    Q_PROPERTY(QRectF note MEMBER note CONSTANT)
    Q_PROPERTY(qreal tickFont MEMBER tickFont CONSTANT)
    Q_PROPERTY(qreal valueFont MEMBER valueFont CONSTANT)
    Q_PROPERTY(qreal nameFont MEMBER nameFont CONSTANT)
    Q_PROPERTY(qreal noteFont MEMBER noteFont CONSTANT)
    Q_PROPERTY(qreal columnRadius MEMBER columnRadius CONSTANT)
    Q_PROPERTY(qreal panelRadius MEMBER panelRadius CONSTANT)
    Q_PROPERTY(qreal gridLine MEMBER gridLine CONSTANT)
public:
    // Laid out for a window of this size, below its action bar, for this chart.
    static StatistikLayout forScreen(qreal width, qreal height, const ColumnChart &chart);

    // The body below the action bar, in the same pixels.
    static QSizeF bodyOf(qreal width, qreal height);
    // Glyph width of the chart's faces as a share of their size: a little above the widest
    // measured for its texts (Quicksand's digits, 0.55), so the texts fit where it places them.
    static constexpr qreal glyphWidth = 0.56;
    // A column of 0, or of a count too small to see, stands this high, in design units.
    static constexpr qreal stubHeight = 12;

    qreal scaleFactor = 1;
    QRectF panel, plot, note;
    QList<QRectF> columns, values, names, areas, tickLabels;
    QList<qreal> tickLines;
    qreal tickFont = 0, valueFont = 0, nameFont = 0, noteFont = 0;
    qreal columnRadius = 0, panelRadius = 0, gridLine = 1;

    friend bool operator==(const StatistikLayout &, const StatistikLayout &) = default;
};

// The statistics screen: the lifetime totals of the single-player game, read from
// the store each time the screen opens, as a column chart. It writes nothing.
class StatistikView : public Screen
{
    Q_OBJECT
    // The look is views/statistics/StatistikView.qml; the type has its own name beside it.
    QML_NAMED_ELEMENT(StatistikScreen)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Statistikk")
    // The chart's records for the look: winLostName, winRounds, valueText, spoken.
    Q_PROPERTY(QVariantList medalsAC READ medalsACForLook NOTIFY medalsACChanged)
    Q_PROPERTY(QStringList axisTexts READ axisTexts NOTIFY medalsACChanged)
    Q_PROPERTY(bool nothingCounted READ nothingCounted NOTIFY medalsACChanged)
    Q_PROPERTY(QString emptyNote READ emptyNote CONSTANT)
    // The three columns (and the note, while nothing is counted) as a screen reader
    // says them when the screen comes.
    Q_PROPERTY(QString spokenSummary READ spokenSummary NOTIFY medalsACChanged)
    Q_PROPERTY(StatistikLayout layout READ layout NOTIFY layoutChanged)
public:
    // The columns in order: rounds played, won and lost.
    static const QStringList columnNames;

    StatistikView(Services &services, const QVariant &dataValue);

    void setUp() override;
    // Reads the three counts and hands them to the chart.
    void view1_initializeHandler();

    QString backTarget() const override;
    QList<MedalRecord> medalsAC() const { return m_columnchart1.columns(); }
    const ColumnChart &columnchart1() const { return m_columnchart1; }
    QVariantList medalsACForLook() const;
    QStringList axisTexts() const { return m_columnchart1.tickTexts(); }
    bool nothingCounted() const { return m_columnchart1.empty(); }
    QString emptyNote() const;
    QString spokenSummary() const;
    // The back button is the screen's only control: it says the columns too.
    QString backDescription() const override;
    StatistikLayout layout() const { return m_layout; }

signals:
    void medalsACChanged();

protected:
    void layOut() override;

private:
    ColumnChart m_columnchart1;
    StatistikLayout m_layout;
};

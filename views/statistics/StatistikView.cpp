#include "views/statistics/StatistikView.h"

#include "framework/ScreenMetrics.h"
#include "models/Models.h"
#include "views/ScreenNames.h"

#include <QVariantMap>

#include <algorithm>

namespace {
// Designed on a 1080-wide portrait screen; a landscape one is held to 960 in height.
constexpr qreal designWidth = 1080;
constexpr qreal designHeight = 960;
// A portrait panel no taller than this times its width (and the height a phone has
// beyond 9:16), a landscape one no wider than this times its height, so the columns
// keep a pleasant shape.
constexpr qreal tallestPanel = 1.45;
constexpr qreal widestPanel = 2.0;
// A column's share of its slot, and a text's share of the slot's width.
constexpr qreal columnShare = 0.56;
constexpr qreal textShare = 0.9;
constexpr qreal lineHeight = 1.3;

qsizetype longest(const QStringList &texts)
{
    qsizetype most = 0;
    for (const QString &text : texts)
        most = std::max(most, text.size());
    return std::max<qsizetype>(most, 1);
}

// The font size at which this many characters fill the room, if that is below the wish.
qreal fitting(qreal wished, qreal room, qsizetype characters)
{
    return std::max(0.0, std::min(wished, room / (qreal(characters) * StatistikLayout::glyphWidth)));
}
} // namespace

QSizeF StatistikLayout::bodyOf(qreal width, qreal height)
{
    return QSizeF(std::max(0.0, width), std::max(0.0, height - ScreenMetrics::actionBarHeightFor(height)));
}

StatistikLayout StatistikLayout::forScreen(qreal width, qreal height, const ColumnChart &chart)
{
    StatistikLayout l;
    const QSizeF body = bodyOf(width, height);
    const qreal u = DesignCanvas{designWidth, designHeight}.scaleIn({width, height});
    l.scaleFactor = u;

    const qreal margin = 40 * u;
    qreal panelWidth = std::max(0.0, body.width() - 2 * margin);
    qreal panelHeight = std::max(0.0, body.height() - 2 * margin);
    // A phone taller than 9:16 gives the chart its extra height, rather than bands of
    // empty screen above and below it.
    const qreal beyondNineBySixteen = std::max(0.0, height - width * 16 / 9);
    panelHeight = std::min(panelHeight, panelWidth * tallestPanel + beyondNineBySixteen);
    panelWidth = std::min(panelWidth, panelHeight * widestPanel);
    l.panel = QRectF((body.width() - panelWidth) / 2, (body.height() - panelHeight) / 2, panelWidth, panelHeight);
    l.panelRadius = 28 * u;
    const qreal pad = std::min(36 * u, panelWidth / 8);
    const QRectF inner = l.panel.adjusted(pad, pad, -pad, -pad);

    // The tick numbers to the left take what their longest needs, up to a third of the width.
    const QStringList ticks = chart.tickTexts();
    const qreal gutterGap = 16 * u;
    const qreal gutterCap = inner.width() * 0.3;
    l.tickFont = fitting(38 * u, gutterCap - gutterGap, longest(ticks));
    const qreal gutter = std::min(gutterCap, qreal(longest(ticks)) * glyphWidth * l.tickFont + gutterGap);

    const qreal plotLeft = inner.left() + gutter;
    const qreal plotWidth = std::max(0.0, inner.right() - plotLeft);
    const qsizetype count = std::max<qsizetype>(chart.columns().size(), 1);
    const qreal slotWidth = plotWidth / qreal(count);
    const qreal textRoom = slotWidth * textShare;

    // A name stays on one line where it fits and breaks between its words where not.
    QStringList names, words, counts;
    for (qsizetype i = 0; i < chart.columns().size(); ++i) {
        names.append(chart.columns().at(i).winLostName);
        words.append(names.last().split(u' ', Qt::SkipEmptyParts));
        counts.append(chart.valueText(i));
    }
    l.nameFont = fitting(44 * u, textRoom, longest(words));
    const int nameLines = qreal(longest(names)) * glyphWidth * l.nameFont <= textRoom ? 1 : 2;
    const qreal nameGap = 14 * u;
    const qreal nameHeight = nameLines * l.nameFont * lineHeight;
    l.valueFont = fitting(56 * u, textRoom, longest(counts));
    const qreal valueHeight = l.valueFont * lineHeight;
    const qreal valueGap = 6 * u;

    // Above the top tick there is room for the tallest column's count; below the baseline, for the names.
    const qreal plotTop = inner.top() + valueHeight + valueGap;
    const qreal plotBottom = std::max(plotTop, inner.bottom() - nameGap - nameHeight);
    l.plot = QRectF(plotLeft, plotTop, plotWidth, plotBottom - plotTop);

    const ChartAxis &axis = chart.axis();
    // The tick numbers never crowd each other, however short the plot.
    l.tickFont = std::min(l.tickFont, l.plot.height() / axis.intervals / lineHeight);
    for (int i = 0; i <= axis.intervals; ++i) {
        const qreal y = plotBottom - l.plot.height() * i / axis.intervals;
        l.tickLines.append(y);
        l.tickLabels.append(
            QRectF(inner.left(), y - l.tickFont * lineHeight / 2, gutter - gutterGap, l.tickFont * lineHeight));
    }

    const qreal columnWidth = std::min(slotWidth * columnShare, 200 * u);
    // A column of 0 still shows in its colour.
    const qreal stub = std::min(stubHeight * u, l.plot.height());
    for (qsizetype i = 0; i < chart.columns().size(); ++i) {
        const qreal slotLeft = plotLeft + slotWidth * qreal(i);
        const qreal h = std::max(stub, l.plot.height() * axis.fraction(chart.columns().at(i).winRounds));
        const QRectF column(slotLeft + (slotWidth - columnWidth) / 2, plotBottom - h, columnWidth, h);
        const QRectF value(slotLeft, column.top() - valueGap - valueHeight, slotWidth, valueHeight);
        const QRectF name(slotLeft, plotBottom + nameGap, slotWidth, nameHeight);
        l.columns.append(column);
        l.values.append(value);
        l.names.append(name);
        l.areas.append(QRectF(value.topLeft(), name.bottomRight()));
    }
    l.columnRadius = std::min(columnWidth * 0.2, 18 * u);
    l.gridLine = std::max(1.0, 2 * u);

    l.note = QRectF(plotLeft, plotTop + l.plot.height() * 0.1, plotWidth, l.plot.height() * 0.55);
    l.noteFont = fitting(44 * u, plotWidth * 0.9, 20);
    return l;
}

const QStringList StatistikView::columnNames{QStringLiteral("Totalt runder"), QStringLiteral("Spill vunnet"),
                                             QStringLiteral("Rapte runder")};

StatistikView::StatistikView(Services &services, const QVariant &dataValue) : Screen(services, dataValue) {}

void StatistikView::setUp()
{
    view1_initializeHandler();
}

void StatistikView::view1_initializeHandler()
{
    // Each count as stored, never one derived from the others.
    const LifetimeStats &stats = models().stats;
    const QList<qint64> counts{stats.roundsPlayed(), stats.roundsWon(), stats.roundsLost()};
    QList<MedalRecord> records;
    for (qsizetype i = 0; i < counts.size(); ++i)
        records.append({columnNames.at(i), counts.at(i)});
    m_columnchart1 = ColumnChart(std::move(records));
    emit medalsACChanged();
    // The axis and the labels follow the numbers.
    layOut();
}

QVariantList StatistikView::medalsACForLook() const
{
    QVariantList list;
    const QList<MedalRecord> &columns = m_columnchart1.columns();
    for (qsizetype i = 0; i < columns.size(); ++i)
        list.append(QVariantMap{{QStringLiteral("winLostName"), columns.at(i).winLostName},
                                {QStringLiteral("winRounds"), columns.at(i).winRounds},
                                {QStringLiteral("valueText"), m_columnchart1.valueText(i)},
                                {QStringLiteral("spoken"), m_columnchart1.spoken(i)}});
    return list;
}

QString StatistikView::spokenSummary() const
{
    QStringList texts;
    for (qsizetype i = 0; i < m_columnchart1.columns().size(); ++i)
        texts.append(m_columnchart1.spoken(i));
    if (nothingCounted())
        texts.append(emptyNote());
    return spokenTogether(texts);
}

QString StatistikView::emptyNote() const
{
    return QStringLiteral("Ingen runder spilt ennå.\nSpill en runde, så vokser søylene!");
}

void StatistikView::layOut()
{
    setLayout(m_layout, StatistikLayout::forScreen(metrics()->width(), metrics()->height(), m_columnchart1));
}

QString StatistikView::backTarget() const
{
    return ScreenName::quibbet_esHomeView;
}

QString StatistikView::backDescription() const
{
    return spokenTogether({spokenSummary(), Screen::backDescription()});
}

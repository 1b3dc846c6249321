/*
 * Turns counts into an axis and the texts that show them. The constructor fits the axis to the
 * largest count, so new counts need a new chart. Column values and axis ticks both go through
 * number, which keeps their grouping alike.
 */
#include "views/statistics/ColumnChart.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Norwegian groups digits with a space; numbers of four digits stay whole.
constexpr double groupedFrom = 10000;

const QLocale &norwegian()
{
    static const QLocale locale(QLocale::NorwegianBokmal, QLocale::Norway);
    return locale;
}
} // namespace

ColumnChart::ColumnChart(QList<MedalRecord> columns) : m_columns(std::move(columns))
{
    // Starting at 0 gives the axis a maximum of 0 when there are no columns.
    qint64 largest = 0;
    for (const MedalRecord &column : std::as_const(m_columns))
        largest = std::max(largest, column.winRounds);
    m_axis = ChartAxis::forMaximum(largest);
}

bool ColumnChart::empty() const
{
    // Also true for a chart without columns.
    return std::all_of(m_columns.cbegin(), m_columns.cend(),
                       [](const MedalRecord &column) { return column.winRounds <= 0; });
}

QString ColumnChart::valueText(qsizetype column) const
{
    return column >= 0 && column < m_columns.size() ? number(m_columns.at(column).winRounds) : QString();
}

QString ColumnChart::spoken(qsizetype column) const
{
    if (column < 0 || column >= m_columns.size())
        return {};
    return m_columns.at(column).winLostName + QStringLiteral(": ") + valueText(column);
}

QStringList ColumnChart::tickTexts() const
{
    QStringList texts;
    for (const double tick : m_axis.ticks())
        texts.append(number(tick));
    return texts;
}

QString ColumnChart::number(qint64 value)
{
    // Converting to double first keeps abs defined for the lowest qint64. 9999 stays ungrouped,
    // 10000 is grouped.
    return std::abs(double(value)) < groupedFrom ? QString::number(value) : norwegian().toString(value);
}

QString ColumnChart::number(double value)
{
    // An infinite or NaN tick gives an empty text.
    if (!std::isfinite(value))
        return {};
    return std::abs(value) < groupedFrom ? QString::number(value, 'f', 0) : norwegian().toString(value, 'f', 0);
}

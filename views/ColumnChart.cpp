/*
 * Turns a list of medal records into a column chart's figures: a value axis with round steps,
 * column heights as fractions of that axis, and texts for values and ticks. The constructor takes
 * the records and fits the axis to the largest winRounds among them, so later reads use one fixed
 * scale. Values and ticks share the same digit grouping.
 */
#include "ColumnChart.h"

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

ChartAxis ChartAxis::forMaximum(qint64 maximum)
{
    // Negative maxima count as 0, and anything up to mostIntervals keeps the default axis.
    const double largest = double(std::max<qint64>(maximum, 0));
    if (largest <= mostIntervals)
        return {};
    // The smallest of 1, 2, 5, 10, 20, 50, ... of which five steps reach the largest value.
    constexpr std::array<double, 3> factors{1, 2, 5};
    for (double power = 1;; power *= 10) {
        for (const double factor : factors) {
            const double step = factor * power;
            if (step * mostIntervals >= largest) {
                // Uses only as many steps as needed: a maximum of 37 passes over 1, 2 and 5, takes
                // step 10, and stops at 4 intervals, so the axis ends at 40.
                int intervals = 1;
                while (intervals * step < largest)
                    ++intervals;
                return {step, intervals};
            }
        }
    }
}

QList<double> ChartAxis::ticks() const
{
    QList<double> all;
    all.reserve(intervals + 1);
    // Runs through intervals inclusive, since n intervals have n + 1 ticks counting zero.
    for (int i = 0; i <= intervals; ++i)
        all.append(i * step);
    return all;
}

double ChartAxis::fraction(qint64 value) const
{
    if (value <= 0)
        return 0;
    return std::min(1.0, double(value) / top());
}

ColumnChart::ColumnChart(QList<MedalRecord> columns) : m_columns(std::move(columns))
{
    qint64 largest = 0;
    for (const MedalRecord &column : std::as_const(m_columns))
        largest = std::max(largest, column.winRounds);
    m_axis = ChartAxis::forMaximum(largest);
}

bool ColumnChart::empty() const
{
    // A list without columns also counts as empty, because all_of holds for an empty range.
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
    // Converted before abs, as the lowest qint64 has no positive counterpart.
    return std::abs(double(value)) < groupedFrom ? QString::number(value) : norwegian().toString(value);
}

QString ColumnChart::number(double value)
{
    if (!std::isfinite(value))
        return {};
    return std::abs(value) < groupedFrom ? QString::number(value, 'f', 0) : norwegian().toString(value, 'f', 0);
}

/*
 * Picks a round step for a chart's axis and places values on it as fractions of its top.
 */
#include "rules/ChartAxis.h"

#include <algorithm>
#include <array>

ChartAxis ChartAxis::forMaximum(qint64 maximum)
{
    const double largest = double(std::max<qint64>(maximum, 0));
    if (largest <= mostIntervals)
        return {};
    // The smallest of 1, 2, 5, 10, 20, 50, ... of which five steps reach the largest value.
    constexpr std::array<double, 3> factors{1, 2, 5};
    for (double power = 1;; power *= 10) {
        for (const double factor : factors) {
            const double step = factor * power;
            if (step * mostIntervals >= largest) {
                // The step fits, so take the fewest intervals that cover the maximum: 12 gives
                // step 5 and 3 intervals, ending at 15.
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
    // One more tick than intervals, as zero is marked too.
    all.reserve(intervals + 1);
    for (int i = 0; i <= intervals; ++i)
        all.append(i * step);
    return all;
}

double ChartAxis::fraction(qint64 value) const
{
    if (value <= 0)
        return 0;
    // Values above the top are held at 1.
    return std::min(1.0, double(value) / top());
}

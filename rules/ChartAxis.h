#pragma once

#include <QList>
#include <QtGlobal>

// The value axis of a column chart: whole-number steps of 1, 2 or 5 times a power
// of ten, at most five of them, up to the first step at or above the largest value.
// Worked out in doubles, so even the largest stored number has an axis above it.
struct ChartAxis
{
    static constexpr int mostIntervals = 5;

    double step = 1;
    int intervals = mostIntervals;

    // A chart whose columns are all small, or all 0, still shows a scale of 0 to 5.
    static ChartAxis forMaximum(qint64 maximum);

    double top() const { return step * intervals; }
    // 0, one step, two steps, ... up to the top.
    QList<double> ticks() const;
    // How far up the axis a value reaches: 0 at the baseline, 1 at the top.
    double fraction(qint64 value) const;

    friend bool operator==(const ChartAxis &, const ChartAxis &) = default;
};

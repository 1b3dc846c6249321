#pragma once

#include "rules/ChartAxis.h"

#include <QList>
#include <QString>
#include <QStringList>

// One column of a chart: its name and its count (0 or more).
struct MedalRecord
{
    QString winLostName;
    qint64 winRounds = 0;

    friend bool operator==(const MedalRecord &, const MedalRecord &) = default;
};

// What a column chart shows: its columns in order, the axis their values need, and
// the texts for the numbers, on the screen and for a screen reader. The values are
// shown as they are given; the chart derives nothing from them.
class ColumnChart
{
public:
    ColumnChart() = default;
    explicit ColumnChart(QList<MedalRecord> columns);

    const QList<MedalRecord> &columns() const { return m_columns; }
    const ChartAxis &axis() const { return m_axis; }
    // Every column is 0: nothing has been counted yet.
    bool empty() const;

    QString valueText(qsizetype column) const;
    // What a screen reader says for the column: "Totalt runder: 3".
    QString spoken(qsizetype column) const;
    QStringList tickTexts() const;

    // A count as the player reads it: digits, in groups of three from 10 000 on.
    static QString number(qint64 value);
    static QString number(double value);

private:
    QList<MedalRecord> m_columns;
    ChartAxis m_axis;
};

/*
 * Keeps the layout size and announces a change to any value through the one changed() signal, on
 * which the derived properties are read again.
 */
#include "ScreenMetrics.h"

#include <QtMath>

#include <algorithm>

ScreenMetrics::ScreenMetrics(QObject *parent) : QObject(parent) {}

ScreenMetrics::ScreenMetrics(qreal width, qreal height, qreal dpi, QObject *parent)
    : QObject(parent), m_width(width), m_height(height), m_dpi(dpi)
{
}

void ScreenMetrics::setWidth(qreal width)
{
    setSize(width, m_height);
}

void ScreenMetrics::setHeight(qreal height)
{
    setSize(m_width, height);
}

void ScreenMetrics::setSize(qreal width, qreal height)
{
    // One differing side is enough to go on, and both are stored before the single signal, so no
    // listener sees a half-updated size.
    if (qFuzzyCompare(width, m_width) && qFuzzyCompare(height, m_height))
        return;
    m_width = width;
    m_height = height;
    emit changed();
}

void ScreenMetrics::setDpi(qreal dpi)
{
    if (qFuzzyCompare(dpi, m_dpi))
        return;
    m_dpi = dpi;
    emit changed();
}

qreal ScreenMetrics::actionBarHeightFor(qreal height)
{
    // The floor holds up to a height of 640 and the cap from 2000; a height of 960 gives 72.
    return std::clamp(height * 0.075, 48.0, 150.0);
}

int ScreenMetrics::densityClassForDpi(qreal dpi)
{
    // Each limit is the midpoint between neighbouring classes and belongs to the upper one: 199
    // gives 160, 200 gives 240.
    if (dpi < 140)
        return 120;
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    if (dpi < 400)
        return 320;
    if (dpi < 560)
        return 480;
    return 640;
}

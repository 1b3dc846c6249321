/*
 * Turns the window's size and density into the units screens lay out in. The setters store a value
 * and emit one shared signal, while derived sizes are computed afresh from the stored values on
 * each read. The dialog unit builds on the body text size, which builds on the list row unit, so a
 * change to the row unit moves all three.
 */
#include "framework/ScreenMetrics.h"

#include <QtMath>

#include <algorithm>
#include <limits>

ScreenMetrics::ScreenMetrics(QObject *parent) : QObject(parent) {}

ScreenMetrics::ScreenMetrics(qreal width, qreal height, qreal dpi, qreal devicePixelRatio, QObject *parent)
    : QObject(parent), m_width(width), m_height(height), m_dpi(dpi), m_devicePixelRatio(devicePixelRatio)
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

// Takes both sides at once, so a turned window emits one signal and no listener sees the new width
// with the old height.
void ScreenMetrics::setSize(qreal width, qreal height)
{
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

void ScreenMetrics::setDevicePixelRatio(qreal ratio)
{
    // A window not yet on a screen can report 0; a ratio below 1 is no real screen.
    ratio = std::isfinite(ratio) && ratio >= 1 ? ratio : 1;
    if (qFuzzyCompare(ratio, m_devicePixelRatio))
        return;
    m_devicePixelRatio = ratio;
    emit changed();
}

qreal DesignCanvas::unitIn(QSizeF area) const
{
    // An infinite side drops out of the minimum below; with both sides at 0 the result stays
    // infinite and becomes 1.
    constexpr qreal unlimited = std::numeric_limits<qreal>::infinity();
    const qreal byWidth = width > 0 ? area.width() / width : unlimited;
    const qreal byHeight = height > 0 ? area.height() / height : unlimited;
    const qreal unit = std::min(byWidth, byHeight);
    return std::isfinite(unit) ? std::max(unit, 0.0) : 1;
}

qreal ScreenMetrics::dialogUnitFor(qreal width, qreal height)
{
    const qreal byShorterSide = std::clamp(std::min(width, height) / 360, 0.75, 1.6);
    // At 360x640 the side gives 1 and the text 13.3 / 17 = 0.78, so 1 wins; at 800x1280 the side
    // stops at 1.6 and the text's 29.6 / 17 = 1.74 wins.
    return std::max(byShorterSide, bodyTextSizeFor(width, height) / dialogTextUnits);
}

qreal ScreenMetrics::listRowUnitFor(qreal width, qreal height)
{
    const qreal byWidth = DesignCanvas::ofWidth(1080).scaleIn({width, height});
    const qreal eightRows = DesignCanvas{1080, 1600}.scaleIn({width, height});
    // At 640x360 eight rows would give 0.225, so the fingertip's 48 / 150 = 0.32 holds; the outer
    // minimum keeps rows within the width.
    return std::min(byWidth, std::max(eightRows, fingertip / 150));
}

qreal ScreenMetrics::bodyTextSizeFor(qreal width, qreal height)
{
    return 40 * listRowUnitFor(width, height);
}

qreal DesignCanvas::scaleIn(QSizeF area) const
{
    return std::max(smallestScale, unitIn(area));
}

qreal ScreenMetrics::actionBarHeightFor(qreal height)
{
    // The share applies between heights of 640 and 2000; 960 gives 72.
    return std::clamp(height * 0.075, fingertip, 150.0);
}

int ScreenMetrics::densityClassForDpi(qreal physicalDpi)
{
    // Each limit lies midway between two classes, and a value on it takes the higher: 140 gives
    // 160.
    if (physicalDpi < 140)
        return 120;
    if (physicalDpi < 200)
        return 160;
    if (physicalDpi < 280)
        return 240;
    if (physicalDpi < 400)
        return 320;
    if (physicalDpi < 560)
        return 480;
    return 640;
}

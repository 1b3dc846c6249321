#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The size a screen is designed in. A screen scales its design so that the
// canvas fits the window; a side left at 0 does not limit the scale.
struct DesignCanvas
{
    qreal width = 0;
    qreal height = 0;

    static constexpr DesignCanvas ofWidth(qreal width) { return {width, 0}; }
    static constexpr DesignCanvas ofHeight(qreal height) { return {0, height}; }

    // Pixels per design unit when the canvas is fitted into an area of this size:
    // the largest scale at which it still fits.
    qreal unitIn(QSizeF area) const;

    // A screen's scale: unitIn(area), never below smallestScale, so that a window far
    // smaller than the design (or one not sized yet) still gives fonts and rectangles
    // a size Qt accepts.
    static constexpr qreal smallestScale = 0.05;
    qreal scaleIn(QSizeF area) const;
};

// The size the screens lay themselves out in: the window's current size in
// device-independent pixels, the screen's dots per inch in the same units, and
// the device pixel ratio between them and the screen's real pixels. The window
// keeps it up to date, so a resized window or a turned tablet lays every screen
// out afresh. Layout is in device-independent pixels; what depends on the real
// screen (its density class, the key size class) is decided on real pixels.
class ScreenMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(qreal dpi READ dpi WRITE setDpi NOTIFY changed)
    Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio WRITE setDevicePixelRatio NOTIFY changed)
    Q_PROPERTY(int densityClass READ densityClass NOTIFY changed)
    Q_PROPERTY(bool landscape READ landscape NOTIFY changed)
    Q_PROPERTY(qreal actionBarHeight READ actionBarHeight NOTIFY changed)
    // One real pixel, in the device-independent pixels the looks are drawn in.
    Q_PROPERTY(qreal hairline READ hairline NOTIFY changed)
    // The smallest touch area a control gets (`fingertip`), for the looks.
    Q_PROPERTY(qreal fingertip READ fingertipSize CONSTANT)
    // The unit dialogs are drawn in: 1 on a phone 360 pixels across its shorter side,
    // where a dialog's text is 17 pixels.
    Q_PROPERTY(qreal dialogUnit READ dialogUnit NOTIFY changed)
public:
    // The smallest height a control a finger must hit gets, in device-independent pixels.
    static constexpr qreal fingertip = 48;

    explicit ScreenMetrics(QObject *parent = nullptr);
    ScreenMetrics(qreal width, qreal height, qreal dpi, qreal devicePixelRatio = 1, QObject *parent = nullptr);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    qreal dpi() const { return m_dpi; }
    qreal devicePixelRatio() const { return m_devicePixelRatio; }
    // The screen as its real pixels count it.
    qreal physicalDpi() const { return m_dpi * m_devicePixelRatio; }
    int densityClass() const { return densityClassForDpi(physicalDpi()); }
    bool landscape() const { return m_width > m_height; }
    qreal actionBarHeight() const { return actionBarHeightFor(m_height); }
    qreal hairline() const { return 1 / m_devicePixelRatio; }
    static constexpr qreal fingertipSize() { return fingertip; }
    qreal dialogUnit() const { return dialogUnitFor(m_width, m_height); }
    // The unit the lists' rows (designed 1080 wide, eight of 200 units to 1600 of
    // height) are planned in: the screen's width, held to eight rows in the height,
    // yet a one-line row of 150 units never below a fingertip.
    qreal listRowUnit() const { return listRowUnitFor(m_width, m_height); }
    // The size the running text of the screens beside the game is drawn at: a list
    // row's second line, 40 units. A dialog's text is never smaller.
    qreal bodyTextSize() const { return bodyTextSizeFor(m_width, m_height); }

    // Pixels per design unit for a screen designed on this canvas: the largest
    // scale at which the canvas still fits the window.
    qreal unit(DesignCanvas canvas) const { return canvas.unitIn({m_width, m_height}); }
    // The same, never below DesignCanvas::smallestScale: what a screen lays out with.
    qreal scale(DesignCanvas canvas) const { return canvas.scaleIn({m_width, m_height}); }

    void setWidth(qreal width);
    void setHeight(qreal height);
    void setDpi(qreal dpi);
    void setDevicePixelRatio(qreal ratio);
    void setSize(qreal width, qreal height);

    // The density class a mobile platform files a screen of this many real dots
    // per inch under: 120, 160, 240, 320, 480 or 640.
    static int densityClassForDpi(qreal physicalDpi);
    // The action bar's height on a screen of this height: a finger's width on a small
    // phone, growing with the screen so it stays in proportion to what it heads.
    static qreal actionBarHeightFor(qreal height);
    // A dialog's unit in a window of this size: from its shorter side, as a dialog must
    // fit that way on a phone held either way (a little smaller in a tiny window, at
    // most 1.6), and never so small that its text (17 units) is below the body text of
    // the screen behind it: a tablet's lists draw theirs larger than that.
    static qreal dialogUnitFor(qreal width, qreal height);
    static qreal listRowUnitFor(qreal width, qreal height);
    static qreal bodyTextSizeFor(qreal width, qreal height);
    // A dialog's text size in its unit.
    static constexpr qreal dialogTextUnits = 17;

signals:
    void changed();

private:
    qreal m_width = 540;
    qreal m_height = 960;
    qreal m_dpi = 160;
    qreal m_devicePixelRatio = 1;
};

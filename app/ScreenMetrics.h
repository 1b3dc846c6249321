#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The size the screens lay themselves out in: the window's current size in
// pixels and the screen's dots per inch. The window keeps it up to date, so a
// resized window or a turned tablet lays every screen out afresh.
class ScreenMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(qreal dpi READ dpi WRITE setDpi NOTIFY changed)
    Q_PROPERTY(int densityClass READ densityClass NOTIFY changed)
    Q_PROPERTY(bool landscape READ landscape NOTIFY changed)
    Q_PROPERTY(qreal actionBarHeight READ actionBarHeight NOTIFY changed)
public:
    explicit ScreenMetrics(QObject *parent = nullptr);
    ScreenMetrics(qreal width, qreal height, qreal dpi, QObject *parent = nullptr);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    qreal dpi() const { return m_dpi; }
    int densityClass() const { return densityClassForDpi(m_dpi); }
    bool landscape() const { return m_width > m_height; }
    qreal actionBarHeight() const { return actionBarHeightFor(m_height); }

    void setWidth(qreal width);
    void setHeight(qreal height);
    void setDpi(qreal dpi);
    void setSize(qreal width, qreal height);

    // The density class a mobile platform files a screen under: 120, 160, 240, 320, 480 or 640.
    static int densityClassForDpi(qreal dpi);
    // The action bar's height on a screen of this height: a finger's width on a small
    // phone, growing with the screen so it stays in proportion to what it heads.
    static qreal actionBarHeightFor(qreal height);

signals:
    void changed();

private:
    qreal m_width = 540;
    qreal m_height = 960;
    qreal m_dpi = 160;
};

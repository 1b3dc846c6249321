#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class ScreenMetrics;

// Where the import screen's parts go, in pixels below the action bar: the file's name, the
// name input, what the name leads to, the summary, the words left out (which take the room
// that is left and scroll), the notice line and the two buttons. Upright (a phone, or a
// tablet's column in the middle) one column with the buttons at the bottom; a turned phone
// puts the words left out in a second column, so that nothing is squeezed below a line.
struct ImportLayout
{
    Q_GADGET
    QML_VALUE_TYPE(importLayout)
    Q_PROPERTY(QRectF fileLine MEMBER fileLine CONSTANT)
    Q_PROPERTY(QRectF input MEMBER input CONSTANT)
    Q_PROPERTY(QRectF target MEMBER target CONSTANT)
    Q_PROPERTY(QRectF summary MEMBER summary CONSTANT)
    Q_PROPERTY(QRectF details MEMBER details CONSTANT)
    Q_PROPERTY(QRectF notice MEMBER notice CONSTANT)
    Q_PROPERTY(QRectF cancelButton MEMBER cancelButton CONSTANT)
    Q_PROPERTY(QRectF mainButton MEMBER mainButton CONSTANT)
    Q_PROPERTY(qreal textFont MEMBER textFont CONSTANT)
    Q_PROPERTY(qreal summaryFont MEMBER summaryFont CONSTANT)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT)
    Q_PROPERTY(bool twoColumns MEMBER twoColumns CONSTANT)
public:
    // The widest column the screen's text is set in, in dialog units: about 35 of its ems,
    // as long a line as reads well.
    static constexpr qreal widestColumn = 600;

    static ImportLayout forScreen(const ScreenMetrics &metrics);

    QRectF fileLine, input, target, summary, details, notice, cancelButton, mainButton;
    qreal textFont = 0, summaryFont = 0, buttonFont = 0;
    bool twoColumns = false;

    friend bool operator==(const ImportLayout &, const ImportLayout &) = default;
};

#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Where the arrows and a list's paging keys take the focus, so that a player with only
// arrows and Enter (a d-pad, a TV remote) reaches every control. The rules are plain
// functions of rectangles and titles; the two invokables apply them to the items on screen.
class KeyRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Of these controls' frames (in reading order; an empty one is a hidden control), the one
    // an arrow leads to from `from`: the nearest whose middle lies that way, those in line
    // with it first. Where none lies that way, the arrow goes along the line the control
    // stands in: Down and Right to the next control of its row or column, Up and Left to the
    // one before. -1 when there is none, or the key is no arrow.
    static int toward(const QList<QRectF> &frames, int from, int arrow);

    // The row of a list that Home, End, Page Up, Page Down or a typed letter leads to from
    // `current`, with `pageRows` rows in view: a letter goes to the next row whose title starts
    // with it, round past the end. -1 when the key leads nowhere (or is none of these).
    static int rowFor(const QStringList &titles, int current, int pageRows, int key, const QString &text);

    // An arrow pressed where the focused control did not take it: moves the focus to the
    // control of `scope` it leads to (one that Tab stops at). True when the focus moved.
    Q_INVOKABLE static bool moveFocus(QQuickItem *scope, int key, int modifiers);
    // Home, End, the page keys and first letters in a list (a ListView whose rows are named
    // by their titles, as a screen reader hears them). True when the key was taken.
    Q_INVOKABLE static bool jumpInList(QQuickItem *list, int key, int modifiers, const QString &text);
};

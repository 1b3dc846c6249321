#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Tells a screen reader which of a part's texts and controls are on the screen now.
// Qt reports an item outside the window (a look sliding in, a row scrolled away) as
// not showing, but sends no event when it comes into view, and a screen reader keeps
// the state it read first: its flat review and "where am I" then leave out what the
// screen shows. This tells each one's state again, once the part stands still.
class ShowingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Tells the showing state of everything a screen reader knows under the item.
    // Nothing is sent while no screen reader listens.
    Q_INVOKABLE static void tell(QQuickItem *item);
};

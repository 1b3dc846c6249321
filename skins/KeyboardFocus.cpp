#include "KeyboardFocus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

KeyboardFocus::KeyboardFocus(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool KeyboardFocus::presses(int key, int modifiers, bool autoRepeat)
{
    // The keypad's Enter comes with its keypad flag; that is no modifier the player holds.
    const int held = modifiers & ~int(Qt::KeypadModifier);
    return !autoRepeat && held == Qt::NoModifier
           && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

bool KeyboardFocus::steers(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    // Each input event reaches its window first, then the item under it or with the focus:
    // the window's copy is enough.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (steers(static_cast<QKeyEvent *>(event)->key()))
            setSteering(true);
        break;
    case QEvent::FocusIn:
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            tellFocusLater(window);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setSteering(false);
        break;
    default:
        break;
    }
    return false;
}

void KeyboardFocus::setSteering(bool steering)
{
    if (steering == m_steering)
        return;
    m_steering = steering;
    emit steeringChanged();
}

bool KeyboardFocus::screenReaderOn()
{
    return QAccessible::isActive();
}

void KeyboardFocus::tellFocusLater(QQuickWindow *window)
{
    // A window that becomes active tells a screen reader only about itself; the control
    // that had the focus before (the first screen's, given before the window was shown)
    // is said again after that, as if it had just taken it.
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        this,
        [window = QPointer<QQuickWindow>(window)] {
            if (!window || !window->isActive() || !QAccessible::isActive())
                return;
            if (QQuickItem *item = window->activeFocusItem()) {
                QAccessibleEvent focus(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}

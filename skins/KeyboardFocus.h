#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Whether the player is steering with the keyboard. A key that moves the focus or
// presses the focused control (Tab, the arrows, Home, End, the page keys, Enter, Space)
// turns it on; a tap, a
// click or a touch turns it off. The focus ring is drawn only while it is on, so a
// finger never leaves a ring behind, and a keyboard player always sees where they are.
// It also tells a screen reader which control has the focus when a window becomes active.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool steering READ steering NOTIFY steeringChanged)
public:
    // Watches the application's windows from the moment it is made.
    explicit KeyboardFocus(QObject *parent = nullptr);

    bool steering() const { return m_steering; }

    // The keys that press the focused control as a tap does: Enter, Return or Space,
    // without a modifier and not repeated by holding the key down.
    Q_INVOKABLE static bool presses(int key, int modifiers, bool autoRepeat);
    // The keys that move the focus or press the focused control.
    static bool steers(int key);
    // Whether a screen reader (or another assistive tool) is listening right now.
    Q_INVOKABLE static bool screenReaderOn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void steeringChanged();

private:
    void setSteering(bool steering);
    void tellFocusLater(QQuickWindow *window);

    bool m_steering = false;
};

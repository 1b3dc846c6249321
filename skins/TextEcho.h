#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Tells a screen reader what changed in a text input, as a desktop's text fields do, so it
// echoes a letter typed and says the one Backspace took away. Qt 6.4's text input tells
// only where its caret went. In an input that hides its text the characters are told as
// they show, the password character, never as typed.
class TextEcho : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The input's text went from before to after. Nothing is sent while no screen reader listens.
    Q_INVOKABLE static void changed(QQuickItem *input, const QString &before, const QString &after);

    struct Change
    {
        qsizetype position = 0;
        QString removed, inserted;
        friend bool operator==(const Change &, const Change &) = default;
    };
    // The one stretch that differs between the two texts.
    static Change between(const QString &before, const QString &after);
};

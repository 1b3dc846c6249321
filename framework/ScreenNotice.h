#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A notice shown in a dialog over a screen's look: a text and its OK. Every screen has
// one (Screen::noticeDialog); while it shows, the screen shows a dialog, which holds the
// keys, and the back key answers it as its OK does before the screen sees that key.
class ScreenNotice : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // Empty while no notice shows.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit ScreenNotice(QObject *parent = nullptr);

    QString text() const { return m_text; }
    bool isShowing() const { return !m_text.isEmpty(); }

    // Shows this text in place of any other; an empty text closes the notice.
    void show(const QString &text);
    // Where the notice's texts are kept elsewhere (what the store has to tell): the OK
    // goes there instead of closing the notice, and its next text arrives through show().
    void setAcceptHandler(std::function<void()> handler);

    // The OK (or the back key while the notice shows); false when none showed.
    Q_INVOKABLE bool accept();

signals:
    void textChanged();

private:
    QString m_text;
    std::function<void()> m_acceptHandler;
};

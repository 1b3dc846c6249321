#pragma once

#include <QObject>
#include <QStringList>

// What the announcers of a look (skins/Announcer.qml, or Qt 6.8's) tell a screen reader,
// wherever the focus is, in the order told: the texts of their told() signals. Qt 6.4's tells
// by showing a notification, so one shown again, however it came to be shown, is told again.
class ToldTexts : public QObject
{
    Q_OBJECT

public:
    // Listens to every announcer under root that is there now.
    explicit ToldTexts(QObject *root);

    // Everything told since the last take, and forgets it.
    QStringList take();

private slots:
    void record(const QString &text);

private:
    QStringList m_told;
};

/*
 * Connects by signal name, so an announcer of whatever type that has told(QString) will do, and
 * collects the texts until take() hands them over and leaves the list empty.
 */
#include "ToldTexts.h"

#include <QMetaObject>

#include <utility>

ToldTexts::ToldTexts(QObject *root)
{
    int announcers = 0;
    for (QObject *object : root ? root->findChildren<QObject *>() : QList<QObject *>()) {
        if (object->metaObject()->indexOfSignal("told(QString)") >= 0) {
            connect(object, SIGNAL(told(QString)), this, SLOT(record(QString)));
            ++announcers;
        }
    }
    if (announcers == 0)
        qFatal("ToldTexts: no announcer to listen to");
}

QStringList ToldTexts::take()
{
    return std::exchange(m_told, {});
}

void ToldTexts::record(const QString &text)
{
    m_told.append(text);
}

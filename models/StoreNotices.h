#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// What the player must know of the store, and what they have been told: a damaged file kept
// aside (told once a run), and saves that fail (told once, until a save succeeds again).
// Long-lived, so a screen built again in the same run does not tell it again.
class StoreNotices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    // Empty while there is nothing to tell.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit StoreNotices(PropertyStore &store, QObject *parent = nullptr);

    QString text() const;
    // The player closed the notice: it has been told, and the next one, if any, shows.
    // False when there was nothing to tell.
    bool accept();
    bool toldOfKeptFile() const { return m_toldOfKeptFile; }

    // The notices, in plain words and without a path (the log has it).
    static QString freshStartNotice();
    static QString copyKeptNotice();
    static QString newerVersionNotice();
    static QString saveFailureNotice();
    // Another run of the game took the data folder while this one ran.
    static QString anotherRunNotice();

signals:
    void textChanged();

private:
    bool keptFileToTell() const;

    PropertyStore &m_store;
    bool m_toldOfKeptFile = false;
    bool m_toldOfSaveFailure = false;
};

#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

// "quibbet.instance": which run has the data folder, and requests to come to the front.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)

// One run of the game per data folder: two would each save their own copy of the store
// and undo each other's games. The run that claims the folder holds a lock file in it (a
// run that crashed leaves it behind, and the next start takes it over) and listens on a
// socket in a folder only its owner can enter, where a later start asks it to come to the
// front before it ends.
class PropertyStore;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);

    enum class Claim {
        Taken,         // this run has the folder
        HeldByAnother, // another run of this user on this machine has it
        NotLockable,   // no lock can be made or taken there (the folder is missing or not
                       // writable, or a lock there cannot be removed): the game runs without
    };
    // Takes the folder for this run if no other run has it. A lock whose owner cannot be
    // judged from here (written on another machine, or by another user) and that nothing
    // answers for is taken over.
    Claim claim();
    // Listens for later starts; after claim() gave Taken.
    void listen();
    // Takes the lock again (and listens again) whenever the store has to make the data folder
    // anew: removed while the game runs, it went with the lock.
    void follow(PropertyStore &store);
    void claimAgain();
    // From a start that could not claim the folder: asks the run that has it to come to
    // the front; false when none answered within the time.
    bool askRunningToShow(int timeoutMs = 5000);

    // Lets go of the folder (as the destructor does), for a run that ends without destructors.
    void release();

    QString lockPath() const { return m_lockPath; }

signals:
    // A later start asked this run to come to the front.
    void showRequested();

private:
    void answer();
    bool ownerCanBeJudged() const;
    bool anyoneAnswers() const;

    QString m_lockPath;
    QString m_socketName;
    QLockFile m_lock;
    QLocalServer m_server;
};

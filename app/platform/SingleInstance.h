#pragma once

#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>
#include <sys/types.h>

// "quibbet.instance": which run has the data folder, and requests to come to the front.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)

class PropertyStore;

// One run of the game per data folder: two would each save their own copy of the store
// and undo each other's games.
//
// The run that claims the folder holds a lock on the lock file "quibbet.lock" there (flock: the
// system lets go of it when the run ends, however it ends, so a lock nobody holds is stale
// whatever process, machine or user its file names). Where no lock file can be used (one of
// another user's that cannot be removed, a folder in its place), the run holds the same kind of
// lock on the data folder itself. Starts claim one at a time, under a short lock on the folder,
// so a stale lock is taken over by exactly one of them. The run listens on a socket in a folder
// only its owner can enter, where a later start asks it to come to the front before it ends.
//
// A run that finds its lock file or its folder gone (removed while it runs) takes them back,
// unless another run has been there since: then it saves nothing more, and the player is told.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    // Lets go of the folder: release().
    ~SingleInstance() override;

    enum class Claim {
        Taken,         // this run has the folder
        HeldByAnother, // another run has it
        NotLockable,   // no lock of any kind can be had there (the folder is missing or cannot
                       // be opened, or the file system has no locks): the game runs without
    };
    // Takes the folder for this run if no other run has it. Any thread; once.
    Claim claim();
    // Listens for later starts; after claim() gave Taken.
    void listen();
    // After claim() gave Taken: every write of the store first makes sure this run still has
    // the folder (taking back a lock or folder that went away), and a removal is noticed as it
    // happens, the lock taken back and the whole store saved again at once.
    void follow(PropertyStore &store);
    // From a start that could not claim the folder: asks the run that has it to come to
    // the front; false when none answered within the time.
    bool askRunningToShow(int timeoutMs = 5000);

    // Lets go of the folder (removing the lock file and the socket), also for a run that ends
    // without destructors.
    void release();

    QString lockPath() const { return m_lockPath; }

signals:
    // A later start asked this run to come to the front.
    void showRequested();

private:
    enum class Still { Owner, TakenBack, Lost };
    Claim claimInFolder(int folderFd, bool folderLocked);
    // Whether this run still has the folder, taking back what went away. Any thread.
    Still checkOwner();
    void answer();
    void watch();
    void noticeChange();
    void afterTakingBack();

    QString m_folder;
    QString m_lockPath;
    QString m_socketName;
    QLocalServer m_server;
    // Made by follow(): it needs the application object, which the claim does not wait for.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    QPointer<PropertyStore> m_store;
    QString m_storePath; // set before the store's first guarded write, read by its writer

    // What this run holds, shared with the store's writer thread.
    std::mutex m_mutex;
    int m_lockFd = -1;      // the lock file's, locked
    int m_folderFd = -1;    // the folder's, locked when no lock file could be used
    dev_t m_lockDevice = 0; // what stands at the lock's path while it is this run's
    ino_t m_lockInode = 0;
    dev_t m_folderDevice = 0; // the folder this run claimed
    ino_t m_folderInode = 0;
    bool m_lost = false;
};

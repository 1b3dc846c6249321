#include "app/platform/SingleInstance.h"
#include "store/PrivateFiles.h"
#include "store/PropertyStore.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "quibbet.instance", QtWarningMsg)

namespace {
const QByteArray showRequest = "show\n";
const QByteArray shownAnswer = "shown\n";

// Whether only this user can enter the folder: a folder (not a link to one) of theirs,
// closed to everyone else.
bool isPrivateFolder(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The socket lies in a folder that only its owner can enter, so no other user can take its
// name: the data folder, where the address fits (a socket's address holds about 100
// bytes), else the runtime folder, else a folder of the game's own in the temporary
// folder. No name when none of them can be had.
QString socketNameFor(const QString &folder)
{
    const auto fits = [](const QString &path) { return path.toLocal8Bit().size() < 100; };
    const QString inFolder = folder + QStringLiteral("/quibbet.socket");
    if (fits(inFolder))
        return inFolder;
    // Named after the data folder: runs on other data folders share these folders.
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("/quibbet-") + QString::fromLatin1(hash) + QStringLiteral(".socket");
    const QString runtime = PrivateFiles::xdgFolder("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && fits(runtime + name) && isPrivateFolder(runtime))
        return runtime + name;
    const QString own = QDir::tempPath() + QStringLiteral("/quibbet-") + QString::number(::geteuid());
    if (!fits(own + name))
        return {};
    ::mkdir(QFile::encodeName(own).constData(), 0700); // there already, perhaps: checked below
    return isPrivateFolder(own) ? own + name : QString();
}
} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent),
      m_lockPath(dataFolder + QStringLiteral("/quibbet.lock")),
      m_socketName(socketNameFor(dataFolder)),
      m_lock(m_lockPath)
{
    // Stale only when its run has ended: a game may run for days.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_lock.tryLock(0))
        return Claim::Taken;
    if (m_lock.error() != QLockFile::LockFailedError) {
        qCWarning(lcInstance, "cannot make the lock file %s; the game runs without knowing of other runs",
                  qUtf8Printable(m_lockPath));
        return Claim::NotLockable;
    }
    // Qt takes a lock over only when it can see its owner has ended, which it can see on this
    // machine and for this user alone. A lock it cannot judge would keep the game shut for
    // good: when nothing answers for it, no run of this player's can be reached, and the
    // player must be able to play.
    if (ownerCanBeJudged() || anyoneAnswers()) {
        qCDebug(lcInstance, "the data folder is another run's: %s", qUtf8Printable(m_lockPath));
        return Claim::HeldByAnother;
    }
    if (m_lock.removeStaleLockFile() && m_lock.tryLock(0)) {
        qCWarning(lcInstance, "took over the lock file %s, which no run here answers for", qUtf8Printable(m_lockPath));
        return Claim::Taken;
    }
    qCWarning(lcInstance,
              "cannot take over the lock file %s, which no run here answers for; the game runs without knowing "
              "of other runs",
              qUtf8Printable(m_lockPath));
    return Claim::NotLockable;
}

void SingleInstance::listen()
{
    if (m_socketName.isEmpty()) {
        qCWarning(lcInstance, "no folder of this user's alone can hold the socket for later starts; they will say "
                              "the game is open instead");
        return;
    }
    // A socket left by a run that crashed would stop this one from listening.
    QLocalServer::removeServer(m_socketName);
    if (!m_server.listen(m_socketName))
        qCWarning(lcInstance, "a later start cannot reach this run (%s); it will say the game is open instead",
                  qUtf8Printable(m_server.errorString()));
}

void SingleInstance::follow(PropertyStore &store)
{
    connect(&store, &PropertyStore::folderRemade, this, &SingleInstance::claimAgain);
}

void SingleInstance::claimAgain()
{
    if (!m_lock.isLocked() || QFileInfo::exists(m_lockPath))
        return;
    // Its file is gone with the folder; a stand-in lets the lock let go of it quietly.
    QFile(m_lockPath).open(QIODevice::WriteOnly);
    m_lock.unlock();
    if (!m_lock.tryLock(0)) {
        qCWarning(lcInstance, "cannot take the lock file %s again; the game runs without knowing of other runs",
                  qUtf8Printable(m_lockPath));
        return;
    }
    qCWarning(lcInstance, "the data folder was made anew; took its lock file %s again", qUtf8Printable(m_lockPath));
    if (m_server.isListening() && !QFileInfo::exists(m_server.fullServerName())) {
        m_server.close();
        listen();
    }
}

void SingleInstance::release()
{
    m_server.close();
    if (m_lock.isLocked())
        m_lock.unlock();
}

bool SingleInstance::ownerCanBeJudged() const
{
    qint64 pid = 0;
    QString host;
    QString app;
    // A lock just being written by a start at the same moment reads empty for an instant.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (m_lock.getLockInfo(&pid, &host, &app))
            return host == QSysInfo::machineHostName() && QFileInfo(m_lockPath).ownerId() == ::geteuid();
        QThread::msleep(100);
    }
    return false;
}

bool SingleInstance::anyoneAnswers() const
{
    if (m_socketName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    return socket.waitForConnected(1000);
}

bool SingleInstance::askRunningToShow(int timeoutMs)
{
    // Two starts at once: the one that claimed the folder may not be listening yet.
    if (m_socketName.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    return socket.readLine() == shownAnswer;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        socket->setReadBufferSize(64); // a request is one short line
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == showRequest) {
                qCDebug(lcInstance, "a later start asked this run to come to the front");
                emit showRequested();
                socket->write(shownAnswer);
            }
            socket->disconnectFromServer();
        });
    }
}

#include "app/platform/SingleInstance.h"
#include "store/PrivateFiles.h"
#include "store/PropertyStore.h"

#include "store/PrivateFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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
const char lockName[] = "quibbet.lock";

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

enum class FolderLock { Locked, Busy, Unsupported };

// The short lock under which starts claim one at a time (or the long one of a run that holds
// the folder itself).
FolderLock lockFolder(int folderFd, std::chrono::milliseconds within)
{
    const QDeadlineTimer deadline(within);
    for (;;) {
        if (::flock(folderFd, LOCK_EX | LOCK_NB) == 0)
            return FolderLock::Locked;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return FolderLock::Unsupported;
        if (deadline.hasExpired())
            return FolderLock::Busy;
        QThread::msleep(20);
    }
}

bool sameFile(const struct stat &a, dev_t device, ino_t inode)
{
    return a.st_dev == device && a.st_ino == inode;
}

// The lock file's lines, as QLockFile writes them (process, program, machine): for people
// and for the log; whether a run holds the lock, the lock itself says.
QByteArray thisRunsLines()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + "\nquibbet\n" + QSysInfo::machineHostName().toUtf8()
           + '\n';
}

QString describeLines(int fd)
{
    char buffer[512];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    const QList<QByteArray> lines = QByteArray(buffer, got > 0 ? int(got) : 0).split('\n');
    return QStringLiteral("process %1 of %2 on %3")
        .arg(QString::fromUtf8(lines.value(0)), QString::fromUtf8(lines.value(1)), QString::fromUtf8(lines.value(2)));
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent),
      m_folder(dataFolder),
      m_lockPath(dataFolder + QLatin1Char('/') + QLatin1String(lockName)),
      m_socketName(socketNameFor(dataFolder))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance()
{
    release();
}

SingleInstance::Claim SingleInstance::claim()
{
    const int folderFd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        qCWarning(lcInstance, "cannot make the lock file %s (%s); the game runs without knowing of other runs",
                  qUtf8Printable(m_lockPath), qUtf8Printable(lastError()));
        return Claim::NotLockable;
    }
    // A run that holds the folder itself holds this lock for as long as it runs.
    const FolderLock folderLock = lockFolder(folderFd, std::chrono::seconds(3));
    if (folderLock == FolderLock::Busy) {
        ::close(folderFd);
        qCDebug(lcInstance, "the data folder is another run's: %s", qUtf8Printable(m_folder));
        return Claim::HeldByAnother;
    }
    const std::lock_guard lock(m_mutex);
    const Claim claim = claimInFolder(folderFd, folderLock == FolderLock::Locked);
    if (m_folderFd != folderFd)
        ::close(folderFd); // and with it the short lock
    return claim;
}

SingleInstance::Claim SingleInstance::claimInFolder(int folderFd, bool folderLocked)
{
    struct stat folder = {};
    ::fstat(folderFd, &folder);
    m_folderDevice = folder.st_dev;
    m_folderInode = folder.st_ino;
    QString why;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::openat(folderFd, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            why = lastError();
            if (errno == ENOENT)
                break; // the folder went meanwhile
            // Not a file this user can write (another user's, a link, a folder): unless a run
            // holds it, it goes, which the folder's owner may do whoever owns the file.
            const int probe = ::openat(folderFd, lockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            if (probe >= 0) {
                const bool held = ::flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
                ::close(probe);
                if (held) {
                    qCDebug(lcInstance, "the data folder is another run's: %s", qUtf8Printable(m_lockPath));
                    return Claim::HeldByAnother;
                }
            }
            if (::unlinkat(folderFd, lockName, 0) != 0) {
                why = why + QStringLiteral("; ") + lastError();
                break;
            }
            qCWarning(lcInstance, "took over the lock file %s, which no run holds (%s)", qUtf8Printable(m_lockPath),
                      qUtf8Printable(why));
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                qCDebug(lcInstance, "the data folder is another run's: %s", qUtf8Printable(m_lockPath));
                return Claim::HeldByAnother;
            }
            why = QString::fromLocal8Bit(std::strerror(error));
            break; // no locks on this file system
        }
        // A run that ends removes its lock file: the one locked here may be gone already.
        struct stat opened = {};
        struct stat there = {};
        if (::fstat(fd, &opened) != 0 || ::fstatat(folderFd, lockName, &there, AT_SYMLINK_NOFOLLOW) != 0
            || !sameFile(there, opened.st_dev, opened.st_ino)) {
            ::close(fd);
            continue;
        }
        if (opened.st_size > 0) {
            // Left by a run that ended; a process, machine or user other than this one's is
            // worth a word (a reused process number, a restored backup, a run as root).
            const QString named = describeLines(fd);
            if (opened.st_uid != ::geteuid() || !named.endsWith(QSysInfo::machineHostName())
                || named.startsWith(QStringLiteral("process %1 ").arg(QCoreApplication::applicationPid())))
                qCWarning(lcInstance, "took over the lock file %s, which no run holds (it names %s)",
                          qUtf8Printable(m_lockPath), qUtf8Printable(named));
            else
                qCDebug(lcInstance, "took over the lock file %s of a run that ended", qUtf8Printable(m_lockPath));
        }
        const QByteArray lines = thisRunsLines();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, lines.constData(), size_t(lines.size()), 0) != lines.size())
            qCDebug(lcInstance, "cannot write this run into %s: %s", qUtf8Printable(m_lockPath),
                    qUtf8Printable(lastError()));
        m_lockFd = fd;
        m_lockDevice = opened.st_dev;
        m_lockInode = opened.st_ino;
        return Claim::Taken;
    }
    if (folderLocked) {
        // No lock file to be had here: this run holds the folder itself, and a later start,
        // which cannot have it either, asks this run to come to the front.
        m_folderFd = folderFd;
        qCWarning(lcInstance, "cannot take over the lock file %s (%s); this run holds the data folder itself instead",
                  qUtf8Printable(m_lockPath), qUtf8Printable(why));
        return Claim::Taken;
    }
    qCWarning(lcInstance,
              "cannot take over the lock file %s (%s), and the data folder cannot be locked; the game runs without "
              "knowing of other runs",
              qUtf8Printable(m_lockPath), qUtf8Printable(why));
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
    m_store = &store;
    m_storePath = store.filePath();
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, &SingleInstance::noticeChange);
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &SingleInstance::noticeChange);
    store.setWriteGuard([this] {
        const Still still = checkOwner();
        if (still == Still::TakenBack)
            QMetaObject::invokeMethod(this, &SingleInstance::afterTakingBack, Qt::QueuedConnection);
        return still != Still::Lost;
    });
    watch();
}

void SingleInstance::watch()
{
    if (!m_watcher)
        return;
    for (const QString &path : {m_lockPath, m_folder})
        if (!m_watcher->files().contains(path) && !m_watcher->directories().contains(path) && QFileInfo::exists(path))
            m_watcher->addPath(path);
}

void SingleInstance::noticeChange()
{
    const Still still = checkOwner();
    watch();
    if (still == Still::Owner)
        return;
    if (still == Still::TakenBack)
        afterTakingBack();
    // Taken back, the folder gets the whole store again at once; lost, the store learns it
    // at this write and saves nothing more.
    if (m_store)
        m_store->saveInBackground();
}

void SingleInstance::afterTakingBack()
{
    watch();
    // The socket went with the folder.
    if (m_server.isListening() && !QFileInfo::exists(m_server.fullServerName())) {
        m_server.close();
        listen();
    }
}

SingleInstance::Still SingleInstance::checkOwner()
{
    const std::lock_guard lock(m_mutex);
    if (m_lost)
        return Still::Lost;
    if (m_lockFd < 0 && m_folderFd < 0)
        return Still::Owner; // holds nothing to lose
    const QByteArray lockPath = QFile::encodeName(m_lockPath);
    const QByteArray folderPath = QFile::encodeName(m_folder);
    struct stat lockThere = {};
    struct stat folderThere = {};
    const bool hasLock = ::lstat(lockPath.constData(), &lockThere) == 0;
    const bool hasFolder = ::stat(folderPath.constData(), &folderThere) == 0;
    const bool sameFolder = hasFolder && sameFile(folderThere, m_folderDevice, m_folderInode);
    if (m_lockFd >= 0 ? hasLock && sameFile(lockThere, m_lockDevice, m_lockInode) : sameFolder)
        return Still::Owner;

    // Gone, or something else in its place. Another run has been here when a lock stands there
    // now, or when the folder was made anew and holds a store: never written over.
    const bool anotherRunsFolder = hasFolder && !sameFolder && !m_storePath.isEmpty() && QFileInfo::exists(m_storePath);
    if (hasLock || anotherRunsFolder) {
        m_lost = true;
        qCWarning(lcInstance, "another run of the game has the data folder %s now", qUtf8Printable(m_folder));
        return Still::Lost;
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_lockFd = m_folderFd = -1;
    PrivateFiles::makeFolder(m_folder);
    const int folderFd = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const FolderLock folderLock = folderFd < 0 ? FolderLock::Unsupported
                                               : lockFolder(folderFd, std::chrono::seconds(3));
    const Claim claim = folderFd >= 0 && folderLock != FolderLock::Busy
                            ? claimInFolder(folderFd, folderLock == FolderLock::Locked)
                            : Claim::HeldByAnother;
    if (folderFd >= 0 && m_folderFd != folderFd)
        ::close(folderFd);
    if (claim != Claim::Taken) {
        m_lost = true;
        qCWarning(lcInstance, "cannot take the data folder %s back; this run saves nothing more",
                  qUtf8Printable(m_folder));
        return Still::Lost;
    }
    qCWarning(lcInstance, "the data folder or its lock file went away; took the lock file %s again",
              qUtf8Printable(m_lockPath));
    return Still::TakenBack;
}

void SingleInstance::release()
{
    m_server.close();
    const std::lock_guard lock(m_mutex);
    if (m_lockFd >= 0) {
        struct stat there = {};
        const QByteArray path = QFile::encodeName(m_lockPath);
        if (::lstat(path.constData(), &there) == 0 && sameFile(there, m_lockDevice, m_lockInode))
            ::unlink(path.constData());
        ::close(m_lockFd);
    }
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_lockFd = m_folderFd = -1;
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

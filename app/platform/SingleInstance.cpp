#include "app/platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

Q_LOGGING_CATEGORY(lcInstance, "quibbet.instance", QtWarningMsg)

namespace {
const QByteArray showRequest = "show\n";
const QByteArray shownAnswer = "shown\n";

// The socket lies in the data folder, which only its owner can enter; a path too long
// for a socket address falls back to a name in the temporary folder, made from the path.
QString socketNameFor(const QString &folder)
{
    const QString inFolder = folder + QStringLiteral("/quibbet.socket");
    if (inFolder.toLocal8Bit().size() < 100)
        return inFolder;
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("quibbet-") + QString::fromLatin1(hash);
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
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError) {
            qCDebug(lcInstance, "the data folder is another run's: %s", qUtf8Printable(m_lockPath));
            return Claim::HeldByAnother;
        }
        qCWarning(lcInstance, "cannot make the lock file %s; the game runs without knowing of other runs",
                  qUtf8Printable(m_lockPath));
        return Claim::NotLockable;
    }
    // A socket left by a run that crashed would stop this one from listening.
    QLocalServer::removeServer(m_socketName);
    if (!m_server.listen(m_socketName))
        qCWarning(lcInstance, "a later start cannot reach this run (%s); it will say the game is open instead",
                  qUtf8Printable(m_server.errorString()));
    return Claim::Taken;
}

bool SingleInstance::askRunningToShow(int timeoutMs)
{
    // Two starts at once: the one that claimed the folder may not be listening yet.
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

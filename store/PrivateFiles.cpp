#include "store/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Copies what is open as `from` into a file made anew at `to`, for its owner alone and
// never through a link there; 0, or the error (EEXIST: the name is taken).
int copyInto(int from, const QByteArray &to)
{
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (out < 0)
        return errno;
    int error = ::lseek(from, 0, SEEK_SET) < 0 ? errno : 0;
    char buffer[64 * 1024];
    while (error == 0) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < n && error == 0;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno != EINTR)
                error = errno;
            else if (w > 0)
                done += w;
        }
    }
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    ::close(out);
    if (error != 0)
        ::unlink(to.constData()); // never a part of the file under the name
    return error;
}

} // namespace

namespace PrivateFiles {

ReadResult readRegular(const QString &path, Links links, qint64 largest)
{
    ReadResult result;
    const auto unusable = [&result](const QString &why, ReadResult::Reason reason = ReadResult::Failed) {
        result.outcome = ReadResult::Unusable;
        result.reason = reason;
        result.why = why;
        result.bytes.clear();
        return result;
    };
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result; // Missing
        if (errno == ELOOP && links == Links::Refuse)
            return unusable(QStringLiteral("a link, which the game does not follow"), ReadResult::Link);
        return unusable(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return unusable(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? unusable(QStringLiteral("a folder, not a file"), ReadResult::Folder)
                                       : unusable(QStringLiteral("not a regular file"), ReadResult::NotRegular);
    const auto tooLarge = [&] {
        return unusable(QStringLiteral("larger than %1 bytes").arg(largest), ReadResult::TooLarge);
    };
    if (status.st_size > largest)
        return tooLarge();
    // The size read, not the size told: a file that grows meanwhile is cut off at the limit
    // and then refused.
    result.bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == result.bytes.size()) {
            if (have > largest)
                return tooLarge();
            result.bytes.resize(qMin(have * 2 + 1, qsizetype(largest) + 1));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + have, size_t(result.bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unusable(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        have += n;
    }
    result.bytes.truncate(have);
    result.outcome = ReadResult::Read;
    return result;
}

QString xdgFolder(const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString appDataFolder()
{
    const QString qts = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#if defined(Q_OS_UNIX) && !defined(Q_OS_ANDROID) && !defined(Q_OS_DARWIN)
    // What Qt put after the variable's value (the application's folder) goes under the
    // default instead.
    const QString value = qEnvironmentVariable("XDG_DATA_HOME");
    if (!value.isEmpty() && xdgFolder("XDG_DATA_HOME").isEmpty() && qts.startsWith(value))
        return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share/") + qts.mid(value.size()));
#endif
    return qts;
}

bool makeFolder(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Every folder made on the way is made with the owner's rights at once, so it is never
    // open to others even briefly (another start may make it meanwhile), whatever the
    // umask; folders already there above it are not the game's to change.
    QStringList missing;
    for (QString at = QFileInfo(path).absoluteFilePath(); !QFileInfo(at).exists();) {
        missing.prepend(at);
        const QString up = QFileInfo(at).absolutePath();
        if (up == at)
            break;
        at = up;
    }
    for (const QString &folder : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0700) == 0)
            ::chmod(name.constData(), 0700); // the umask may have narrowed it
        else if (errno != EEXIST)
            break;
    }
    if (!QFileInfo(path).isDir())
        return false;
    // Rights as they are now: wider ones (an older version of the game, or another part
    // of it, made the folder 0755) or narrower ones (a strict umask) are set right.
    const QFileDevice::Permissions now = QFile::permissions(path);
    if ((now & groupOrOthers) || (now & ownerOnly) != ownerOnly)
        return QFile::setPermissions(path, ownerOnly);
    return true;
}

int removeLeftovers(const QString &folder, const QStringList &fileNames, bool socketFolders)
{
    // Looked at through the folder itself, so nothing is followed or swapped meanwhile.
    const int at = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0)
        return 0;
    const auto ours = [](const struct stat &status) { return status.st_uid == ::geteuid(); };
    const auto isTemporarySuffix = [](QStringView suffix) {
        return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
                   return c.unicode() < 128 && c.isLetterOrNumber();
               });
    };
    int removed = 0;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                       | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        struct stat status = {};
        if (::fstatat(at, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !ours(status))
            continue;
        const bool copyOfAFile = std::any_of(fileNames.begin(), fileNames.end(), [&](const QString &file) {
            return entry.size() == file.size() + 7 && entry.startsWith(file) && entry.at(file.size()) == u'.'
                   && isTemporarySuffix(QStringView(entry).sliced(file.size() + 1));
        });
        if (copyOfAFile && S_ISREG(status.st_mode)) {
            removed += ::unlinkat(at, name.constData(), 0) == 0;
            continue;
        }
        const bool socketFolder = socketFolders && entry.size() == 7 && entry.startsWith(u'.')
                                  && isTemporarySuffix(QStringView(entry).sliced(1));
        if (!socketFolder || !S_ISDIR(status.st_mode))
            continue;
        const int inside = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inside < 0)
            continue;
        // Only what Qt leaves there goes: the socket alone, or nothing.
        const QStringList held = QDir(folder + u'/' + entry)
                                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        struct stat socket = {};
        if (held == QStringList{QStringLiteral("s")} && ::fstatat(inside, "s", &socket, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISSOCK(socket.st_mode) && ours(socket))
            ::unlinkat(inside, "s", 0);
        ::close(inside);
        removed += ::unlinkat(at, name.constData(), AT_REMOVEDIR) == 0; // only where it is empty now
    }
    ::close(at);
    return removed;
}

QString keepAside(const QString &path, const QString &label, Keep keep, QString *why)
{
    const auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QString();
    };
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QByteArray from = QFile::encodeName(path);
    bool rename = keep == Keep::Move;
    int source = -1;
    struct Closer
    {
        int &fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } closer{source};
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = path + label + stamp + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString());
        const QByteArray to = QFile::encodeName(aside);
#ifdef RENAME_NOREPLACE
        if (rename) {
            if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
                return aside;
            if (errno == EEXIST)
                continue;
            if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return failed(lastError());
            rename = false; // a file system that cannot rename without replacing: copied instead
        }
#endif
        if (source < 0) {
            source = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (source < 0)
                return failed(lastError());
        }
        const int error = copyInto(source, to);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return failed(QString::fromLocal8Bit(std::strerror(error)));
        if (keep == Keep::Move && ::unlink(from.constData()) != 0) {
            const QString reason = lastError();
            ::unlink(to.constData()); // the file stays where it was, and only there
            return failed(reason);
        }
        return aside;
    }
    return failed(QStringLiteral("no free name beside it"));
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *why, Links links)
{
    const auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!fitsInFile(bytes.size()))
        return failed(
            QStringLiteral("%1 bytes, more than the %2 the game reads back").arg(bytes.size()).arg(largestFile));
    // QSaveFile writes through a link to its target: the link goes aside instead, kept under
    // a free name beside the file.
    if (links == Links::Refuse && QFileInfo(path).isSymLink()) {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QString aside = path + QStringLiteral(".link-") + stamp;
        for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
            aside = path + QStringLiteral(".link-") + stamp + QLatin1Char('-') + QString::number(n);
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
            return failed(QStringLiteral("cannot move the link there aside (%1)")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Unbuffered, so the write below reaches the disk here and its count is the true one:
    // through a buffer, a write cut short by a full disk at the last flush still let
    // commit() put the short file in place of the whole one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size())
        return failed(file.errorString()); // the unfinished copy goes with `file`
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

} // namespace PrivateFiles

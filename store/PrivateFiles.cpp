#include "store/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace PrivateFiles {

bool makeFolder(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileInfo info(path);
    // Made with the owner's rights at once, so it is never open to others even briefly
    // (another start may make it meanwhile).
    if (!info.exists() && QDir().mkpath(info.absolutePath()))
        QDir().mkdir(path, ownerOnly);
    if (!QFileInfo(path).isDir())
        return false;
    // Rights as they are now: wider ones (an older version of the game, or another part
    // of it, made the folder 0755) or narrower ones (a strict umask) are set right.
    const QFileDevice::Permissions now = QFile::permissions(path);
    if ((now & groupOrOthers) || (now & ownerOnly) != ownerOnly)
        return QFile::setPermissions(path, ownerOnly);
    return true;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *why)
{
    const auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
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

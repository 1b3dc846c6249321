#include "PrivateFiles.h"

#include <QSaveFile>

namespace PrivateFiles {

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

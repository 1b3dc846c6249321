#include "store/SharedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SharedFiles {

namespace {
const QString documentScheme = QStringLiteral("content");
}

QString locationOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // Android's picker hands out content URIs, which its content resolver opens through Qt's
    // file layer in the form the picker gave, so the URL stays as it came.
    if (url.scheme() == documentScheme && !url.host().isEmpty())
        return url.toString(QUrl::FullyEncoded);
    // A bare path, as the command line and a drop can give.
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(url.path()))
        return url.path();
    return {};
}

bool isDocument(const QString &location)
{
    return location.startsWith(documentScheme + QStringLiteral("://"));
}

QString fileNameOf(const QString &location)
{
    if (!isDocument(location))
        return QFileInfo(location).fileName();
    // Android's documents end in their id, which for files on the device is their path
    // ("primary:Download/Fugler.txt"), percent-encoded once or twice.
    QString last = QUrl::fromPercentEncoding(QUrl(location).path(QUrl::FullyEncoded).section(u'/', -1).toUtf8());
    last = QUrl::fromPercentEncoding(last.toUtf8());
    return last.section(u'/', -1).section(u':', -1);
}

PrivateFiles::ReadResult read(const QString &location, qint64 largest)
{
    if (isDocument(location))
        return readDocument(location, largest);
    return PrivateFiles::readRegular(location, PrivateFiles::Links::Follow, largest);
}

PrivateFiles::ReadResult readDocument(const QString &location, qint64 largest)
{
    PrivateFiles::ReadResult result;
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists()) {
            result.outcome = PrivateFiles::ReadResult::Unusable;
            result.reason = PrivateFiles::ReadResult::Failed;
            result.why = file.errorString();
        }
        return result; // Missing
    }
    // One byte past the limit says the file is larger, without reading all of it.
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError) {
        result.outcome = PrivateFiles::ReadResult::Unusable;
        result.reason = PrivateFiles::ReadResult::Failed;
        result.why = file.errorString();
    } else if (bytes.size() > largest) {
        result.outcome = PrivateFiles::ReadResult::Unusable;
        result.reason = PrivateFiles::ReadResult::TooLarge;
        result.why = QStringLiteral("larger than %1 bytes").arg(largest);
    } else {
        result.outcome = PrivateFiles::ReadResult::Read;
        result.bytes = std::move(bytes);
    }
    return result;
}

bool write(const QString &location, const QByteArray &bytes, QString *why)
{
    const auto failed = [why](const QFileDevice &file) {
        if (why)
            *why = file.errorString();
        return false;
    };
    if (isDocument(location)) {
        // A document cannot be replaced by a rename; it is written where it is.
        QFile file(location);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
            || !file.flush())
            return failed(file);
        return true;
    }
    QSaveFile file(location);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(file);
    return true;
}

} // namespace SharedFiles

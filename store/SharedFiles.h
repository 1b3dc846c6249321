#pragma once

#include "store/PrivateFiles.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Files the player chooses outside the game's folder: a word list to import, a place to
// export one to. A file dialog names them by URL: a local file (file:) on a desktop or a
// Linux phone, a document of the system's picker (content:) on Android, which only Qt's
// file layer opens.
namespace SharedFiles {

// Where the file a URL names is read or written: its local path, the URL itself for a
// document, or empty for what the game does not open (a web address, an empty URL).
QString locationOf(const QUrl &url);
// Whether a location is a document of the system's picker rather than a local path.
bool isDocument(const QString &location);
// The file's name as the player knows it ("Fugler.txt"), for a document the last part of
// its address.
QString fileNameOf(const QString &location);

// Reads at most `largest` bytes, never waiting on what is there (a FIFO, a device): a local
// file through PrivateFiles::readRegular, a document through Qt's file layer.
PrivateFiles::ReadResult read(const QString &location, qint64 largest);
// The document route alone, for any name Qt's file layer opens.
PrivateFiles::ReadResult readDocument(const QString &location, qint64 largest);

// Writes the bytes: a local file whole or not at all (an old file stays as it was when
// the write fails), a document in place. Says why it failed, if asked.
bool write(const QString &location, const QByteArray &bytes, QString *why = nullptr);

} // namespace SharedFiles

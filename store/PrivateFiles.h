#pragma once

#include <QByteArray>
#include <QString>

// The game's own files: in the application-data folder, readable by their owner alone,
// and written whole or not at all.
namespace PrivateFiles {

// Makes the folder (and those above it) if it is missing, for its owner alone, and
// narrows the rights of one that is there to its owner's; false when it cannot be made.
bool makeFolder(const QString &path);

// Replaces the file with these bytes in one step: a crash, a full disk or any other
// failure leaves the old file exactly as it was. Says why it failed, if asked.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *why = nullptr);

} // namespace PrivateFiles

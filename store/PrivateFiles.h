#pragma once

#include <QByteArray>
#include <QString>

// The game's own files: in the application-data folder, readable by their owner alone,
// and written whole or not at all.
namespace PrivateFiles {

// The most a file of the game's may hold: far above any real store, and little enough to
// read into memory at once. The one rule for reading and writing alike, so nothing is
// written that the next start would refuse to read.
inline constexpr qint64 largestFile = qint64(16) << 20;
inline constexpr bool fitsInFile(qint64 size)
{
    return size <= largestFile;
}

struct ReadResult
{
    enum Outcome {
        Missing,  // nothing there (or no folder for it)
        Read,     // a regular file, read whole into bytes
        Unusable, // something the game cannot read: a FIFO, a device, a folder, a file too large
                  // or one that cannot be opened; why says what
    };
    // Which kind of Unusable.
    enum Reason { None, Link, Folder, NotRegular, TooLarge, Failed };
    Outcome outcome = Missing;
    Reason reason = None;
    QByteArray bytes;
    QString why;
};

// Reads a regular file of at most `largest` bytes, never waiting on what is there: the
// file is opened without blocking, and what was opened is checked, so nothing put there
// meanwhile is read instead. A link is followed unless refused; a refused link is Unusable.
enum class Links { Follow, Refuse };
ReadResult readRegular(const QString &path, Links links = Links::Follow, qint64 largest = largestFile);

// The folder an XDG base-directory variable names (XDG_DATA_HOME, XDG_RUNTIME_DIR): its
// value where that is an absolute path; empty where it is unset, empty or relative, which
// the base-directory rules say to ignore.
QString xdgFolder(const char *variable);
// The application-data folder: Qt's, with a relative XDG_DATA_HOME ignored (Qt 6.4 takes
// it as found, under the working directory) for the rules' default, ~/.local/share.
QString appDataFolder();

// Makes the folder (and those above it) if it is missing, for its owner alone, and
// narrows the rights of one that is there to its owner's; false when it cannot be made.
bool makeFolder(const QString &path);

// Replaces the file with these bytes in one step: a crash, a full disk or any other
// failure leaves the old file exactly as it was. Says why it failed, if asked. Where links
// are refused, a link in the file's place is moved aside first (its target is left alone),
// so the file written is always one of the game's own. Bytes that do not fit in a file
// (fitsInFile) are refused, and the old file stays.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *why = nullptr, Links links = Links::Follow);

// Removes what a crash can leave of the game's own writes in its folder, for a run that
// owns the folder: the temporary copies of the named files (the name, a dot and six letters
// or digits; a regular file of this user's, never a link) and, where asked, Qt's temporary
// folders for a socket (a dot and six letters or digits; a folder of this user's holding
// nothing but the socket "s"). How many it removed.
int removeLeftovers(const QString &folder, const QStringList &fileNames, bool socketFolders);

// Keeps the file aside under a new name in its own folder: the path, the label (".damaged-"),
// the time and, where that name is taken, a number. The name is always made anew: nothing
// under it (a file, a link planted there) is replaced or followed. A move renames the file
// where the file system can rename without replacing, and copies it (then removes it)
// where not; a copy is for its owner alone. Where the file went, or empty, with why.
enum class Keep { Copy, Move };
QString keepAside(const QString &path, const QString &label, Keep keep, QString *why = nullptr);

} // namespace PrivateFiles

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file a category is shared in: text, the category's name as a comment on the first
// line ("# Fugler"), then one word a line. Reading takes any plain list of one word a
// line, as people write them: UTF-8 with or without a byte-order mark, UTF-16 with one,
// Latin-1 or Windows-1252 where the bytes are not UTF-8, any line ends. Its words are
// sorted by the editor's own rules before anything is stored.
namespace WordFile {

// The largest file taken: a list far longer than anyone types, and little enough to read
// and sort at once.
inline constexpr qint64 largestFile = qint64(1) << 20;

// Why a file gives no list.
enum class Refusal {
    None,
    Missing,    // nothing there
    Folder,     // a folder, not a file
    NotRegular, // a FIFO, a device or a socket: nothing the game reads from
    TooLarge,   // over largestFile
    Unreadable, // could not be opened or read
    Empty,      // no line with anything on it
    NotText,    // a NUL byte or another control character no text file holds
};
// What the player is told of a refusal, in Norwegian.
QString refusalText(Refusal refusal);

// The file's text, decoded as it was most likely written.
QString decode(const QByteArray &bytes);

// A file's lines as read: the name from its first line where that is a comment, and every
// other line with something on it, without the blanks around it.
struct Lines
{
    Refusal refusal = Refusal::None;
    QString name;
    QStringList words;
};
Lines parse(const QByteArray &bytes);
// Reads the file at a location (SharedFiles::locationOf) and parses it; a file that cannot
// be read is refused with why.
Lines load(const QString &location);

// The lines sorted by the editor's rules, each word in the first group it falls in, as
// written in the file.
struct Sorted
{
    QStringList kept;         // what the category gets: every rule met
    QStringList otherSigns;   // a character outside the keyboard's 29 letters
    QStringList tooLong;      // more than ten letters
    QStringList notAllowed;   // the used-word list's marker, "nix"
    QStringList alreadyThere; // in the list the words are added to, in any case
    QStringList duplicates;   // a kept word again, in any case

    qsizetype leftOut() const;
};
// existing: the words of the list they are added to (none for a new category).
Sorted sort(const QStringList &words, const QStringList &existing = {});

// "12 ord, 3 for lange, 1 dobbelt": what comes in and each group left out, in a line.
QString summary(const Sorted &sorted);
// What was left out and why, one group a line ("For lange: Kjøttkaker, Sjokoladekake"), each
// with its first twenty words and how many more ("og 12 til").
QString leftOutDetails(const Sorted &sorted);

// The file for a category: UTF-8, the name on the first line as a comment, a word a line
// and a final newline. A word that would not read back as itself (empty, blanks around it,
// a line break) is one no round could deal either, and is left out.
QByteArray write(const QString &name, const QStringList &words);

// A file name for the category, safe on every file system: its name without the
// characters some system refuses (slashes, a colon, control characters, the marks Windows
// keeps for itself), no blanks or dots at its ends, never a device name Windows reserves,
// with ".txt". Norwegian letters stay. A name with nothing left is "Ordliste".
QString fileNameFor(const QString &name);
// The category name a file suggests without a name line: its file name without the
// extension, kept to the characters a category name may hold.
QString nameFromFileName(const QString &fileName);

} // namespace WordFile

/*
 * Feeds bytes and small files to the word file code and checks what comes back, in both
 * directions. Reading goes from bytes to text, to a name and lines, to sorted groups with a
 * summary; writing goes from a list to bytes and a file name, and one test runs the whole circle.
 * Slots ending in _data fill a table, and Qt Test runs the slot of the same name once per row,
 * fetching the columns by name and type. Tests that need files make them in a temporary folder of
 * their own, so no test depends on another.
 */
#include "rules/WordFile.h"
#include "store/SharedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using WordFile::Refusal;

// Declares the enum to Qt's meta-type system, through which table columns store their cells and
// QFETCH checks their type. The macro has to stand at global scope, before the class that uses it.
Q_DECLARE_METATYPE(WordFile::Refusal)

// The file a category is shared in: what is read from the odd files people make, what
// is refused and why, the file written and its name.
class WordFileTest : public QObject
{
    Q_OBJECT

    static QByteArray file(const char *bytes, qsizetype size = -1)
    {
        // Without a size the data ends at the first NUL, as a C string does. Bytes that contain
        // NULs, such as UTF-16, have to come with their length or the test would see a shortened
        // file.
        return size < 0 ? QByteArray(bytes) : QByteArray(bytes, size);
    }

    // Puts a file with exactly these bytes into the folder and returns its path. A failure ends
    // the whole run through qFatal, because QVERIFY returns without a value and so cannot be used
    // in a function that returns a string.
    static QString makeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // The name is compared for refused files too, while kept and summary are compared for
    // Refusal::None alone. Refused rows therefore leave those two empty.
    void aFileIsSortedByTheEditorsRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("summary");
        const QStringList dogCat{u"Hund"_s, u"Katt"_s};
        QTest::newRow("plain LF, no name") << file("Hund\nKatt\n") << Refusal::None << "" << dogCat << "2 ord";
        QTest::newRow("CRLF with a name")
            << file("# Dyr\r\nHund\r\nKatt\r\n") << Refusal::None << "Dyr" << dogCat << "2 ord";
        QTest::newRow("old Mac line ends, no final one")
            << file("Hund\rKatt") << Refusal::None << "" << dogCat << "2 ord";
        // The byte-order mark has to be gone before the first line is looked at; otherwise "#"
        // would not be its first character and the name would be missed.
        QTest::newRow("UTF-8 with a byte-order mark")
            << file("\xEF\xBB\xBF# Fugler\n\xC3\x86rfugl\nSpurv\n") << Refusal::None << "Fugler"
            << QStringList{u"Ærfugl"_s, u"Spurv"_s} << "2 ord";
        // The b and d after an accented letter are written \x62 and \x64 because a hex escape
        // swallows all hex digits that follow it: "\xe5b" would be one escape, not two characters.
        QTest::newRow("Latin-1") << file("# B\xe6r\nBl\xe5\x62\xe6r\nR\xf8\x64kl\xf8ver\n") << Refusal::None << "Bær"
                                 << QStringList{u"Blåbær"_s, u"Rødkløver"_s} << "2 ord";
        // Quotes and the euro sign are decoded as signs, not refused as control characters, so two
        // lines end up among those with other signs and Kåpe is kept.
        QTest::newRow("Windows-1252 quotes and euro sign") << file("\x93Hund\x94\n\x80uro\nK\xe5pe\n") << Refusal::None
                                                           << "" << QStringList{u"Kåpe"_s} << "1 ord, 2 med andre tegn";
        QTest::newRow("UTF-16 with a byte-order mark")
            << file("\xFF\xFE\x48\x00\x75\x00\x6E\x00\x64\x00\x0A\x00\xE6\x00\x72\x00\x65\x00", 18) << Refusal::None
            << "" << QStringList{u"Hund"_s, u"ære"_s} << "2 ord";
        // The first spelling wins: Hund stays while hund and HUND count as two duplicates, and
        // katt makes the third.
        QTest::newRow("duplicates in mixed case")
            << file("Hund\nhund\nHUND\nKatt\nkatt\n") << Refusal::None << "" << dogCat << "2 ord, 3 dobbelte";
        QTest::newRow("Norwegian letters fold too") << file("\xC3\x86rfugl\n\xC3\xA6RFUGL\n") << Refusal::None << ""
                                                    << QStringList{u"Ærfugl"_s} << "1 ord, 1 dobbelt";
        // The limit is ten letters, counted after decoding. Sommerfugl has 10 and stays,
        // Sommerfugler has 12 and Kjøttkakene 11, with ø counting as one letter although it takes
        // two bytes.
        QTest::newRow("too long words") << file("Sommerfugl\nSommerfugler\nKj\xC3\xB8ttkakene\n") << Refusal::None << ""
                                        << QStringList{u"Sommerfugl"_s} << "1 ord, 2 for lange";
        // The marker is refused as a whole word, not as a beginning, so Nixe passes.
        QTest::newRow("the marker in any case")
            << file("nix\nNIX\nNixe\n") << Refusal::None << "" << QStringList{u"Nixe"_s} << "1 ord, 2 ikke tillatt";
        QTest::newRow("signs outside the 29 letters")
            << file("Is bj\xC3\xB8rn\nR2D2\nJo-jo\nCaf\xC3\xA9\nKu\n") << Refusal::None << "" << QStringList{u"Ku"_s}
            << "1 ord, 4 med andre tegn";
        // Lines with nothing but blanks are not words in any group: the summary shows two words
        // and nothing left out.
        QTest::newRow("blank lines and blanks around words")
            << file("\n\n  Hund \t\n\t\n\n\nKatt\n\n\n") << Refusal::None << "" << dogCat << "2 ord";
        // A "#" line gives the name when it comes first. Further down it is sorted like a word and
        // falls out because of its signs.
        QTest::newRow("a comment later is a line like any")
            << file("Hund\n# Katt\n") << Refusal::None << "" << QStringList{u"Hund"_s} << "1 ord, 1 med andre tegn";
        // Five lines after the name, one for each group: 1 kept and 4 left out. The summary has a
        // fixed order of groups, not that of the file, and uses the singular for a count of one,
        // "for langt" here against "for lange" above.
        QTest::newRow("every group at once")
            << file("# Alt\nHund\nhund\nSommerfugler\nnix\nR2D2\n") << Refusal::None << "Alt" << QStringList{u"Hund"_s}
            << "1 ord, 1 for langt, 1 dobbelt, 1 med andre tegn, 1 ikke tillatt";
        // Refusal::Empty is for a file without any line of words. Here there was one, so the file
        // is accepted and the summary can say why nothing remains.
        QTest::newRow("nothing kept is still a list to show")
            << file("Sommerfugler\n") << Refusal::None << "" << QStringList() << "0 ord, 1 for langt";
        QTest::newRow("empty") << QByteArray() << Refusal::Empty << "" << QStringList() << "";
        QTest::newRow("only a byte-order mark") << file("\xEF\xBB\xBF") << Refusal::Empty << "" << QStringList() << "";
        QTest::newRow("only blanks") << file(" \n\t\r\n") << Refusal::Empty << "" << QStringList() << "";
        // The name is still reported although the file is refused for having no words.
        QTest::newRow("only a name") << file("# Dyr\n") << Refusal::Empty << "Dyr" << QStringList() << "";
        // As the name is written back, so that it reads the same.
        QTest::newRow("control characters in the name")
            << file("# Ville\vdyr\x9d!\nUlv\n") << Refusal::None << "Ville dyr !" << QStringList{u"Ulv"_s} << "1 ord";
        // The length of 10 carries the NUL into the data; without it the file would be just "Hund"
        // and would be accepted.
        QTest::newRow("a NUL byte") << file("Hund\0Katt\n", 10) << Refusal::NotText << "" << QStringList() << "";
        // One such character inside a word refuses the whole file, whereas \v in the name above
        // was merely turned into a blank.
        QTest::newRow("a control character") << file("Hund\x01\n") << Refusal::NotText << "" << QStringList() << "";
        // These bytes are also one very long word, but the size has to be the reason given.
        QTest::newRow("1 MiB + 1") << QByteArray(WordFile::largestFile + 1, 'a') << Refusal::TooLarge << ""
                                   << QStringList() << "";
        // The limit itself is still allowed. Five line feeds are exchanged for the five bytes of
        // "Hund\n", so the size stays exactly at largestFile.
        QByteArray full(WordFile::largestFile, '\n');
        full.replace(0, 5, "Hund\n");
        QTest::newRow("1 MiB is taken") << full << Refusal::None << "" << QStringList{u"Hund"_s} << "1 ord";
    }
    void aFileIsSortedByTheEditorsRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Refusal, refusal);
        QFETCH(QString, name);
        QFETCH(QStringList, kept);
        QFETCH(QString, summary);
        const WordFile::Lines lines = WordFile::parse(bytes);
        QCOMPARE(lines.refusal, refusal);
        QCOMPARE(lines.name, name);
        // A refused file must have a text to show the user. Its lines are not looked at any
        // further.
        if (refusal != Refusal::None) {
            QVERIFY(!WordFile::refusalText(refusal).isEmpty());
            return;
        }
        const WordFile::Sorted sorted = WordFile::sort(lines.words);
        QCOMPARE(sorted.kept, kept);
        QCOMPARE(WordFile::summary(sorted), summary);
        // Every line is in one group, none lost and none counted twice.
        QCOMPARE(sorted.kept.size() + sorted.leftOut(), lines.words.size());
    }

    void aFileIsDecodedAsItWasMostLikelyWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << file("Bl\xC3\xA5\x62\xC3\xA6r") << u"Blåbær"_s;
        QTest::newRow("UTF-8 with a byte-order mark") << file("\xEF\xBB\xBF\xC3\x98l") << u"Øl"_s;
        // A byte 0xe5 followed by a plain b is not valid UTF-8, which is what tells this file from
        // the UTF-8 row.
        QTest::newRow("Latin-1") << file("Bl\xe5\x62\xe6r \xd8l") << u"Blåbær Øl"_s;
        QTest::newRow("Windows-1252's own signs") << file("\x93Ja\x94 \x80 \x96 \x9e") << u"“Ja” € – ž"_s;
        // The byte has no character in Windows-1252 and comes out as the code point of the same
        // number, so decoding loses nothing.
        QTest::newRow("a byte Windows-1252 leaves undefined") << file("a\x81") << u"a\u0081"_s;
        // The third byte is a NUL, so without the length of 6 nothing but the byte-order mark
        // would be left.
        QTest::newRow("UTF-16, big end first") << file("\xFE\xFF\x00\xC5\x00s", 6) << u"Ås"_s;
    }
    void aFileIsDecodedAsItWasMostLikelyWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(WordFile::decode(bytes), text);
    }

    void wordsAddedToAListLeaveOutWhatItHolds()
    {
        // The second list is what the category already holds. HUND and Ugle match it whatever
        // their case, Katt is new, and katt repeats a word of the file itself. Mus occurs in the
        // list alone and changes nothing.
        const WordFile::Sorted sorted = WordFile::sort({u"HUND"_s, u"Katt"_s, u"katt"_s, u"Ugle"_s},
                                                       {u"hund"_s, u"Ugle"_s, u"Mus"_s});
        QCOMPARE(sorted.kept, QStringList{u"Katt"_s});
        QCOMPARE(WordFile::summary(sorted), u"1 ord, 1 dobbelt, 2 finnes fra før"_s);
        // Left out words are shown as the file spells them, HUND and not the hund of the list.
        QCOMPARE(WordFile::leftOutDetails(sorted), u"Dobbelte: katt\nFinnes fra før: HUND, Ugle"_s);
    }

    void aLongGroupLeftOutShowsItsFirstWordsAndHowManyMore()
    {
        // One Ku is kept and the 25 that follow are duplicates, five more than the details show by
        // name.
        QStringList words{u"Ku"_s};
        for (int i = 0; i < 25; ++i)
            words.append(u"ku"_s);
        const QString details = WordFile::leftOutDetails(WordFile::sort(words));
        QCOMPARE(details, u"Dobbelte: "_s + QStringList(20, u"ku"_s).join(u", "_s) + u" og 5 til"_s);
    }

    // The text in the first column picks the branch that sets up the row and also serves as the
    // file name in the temporary folder.
    void whatCannotBeReadIsRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("a folder") << "folder" << Refusal::Folder;
        // Opening a FIFO for reading would wait for a writer that never comes.
        QTest::newRow("a FIFO") << "fifo" << Refusal::NotRegular;
        QTest::newRow("nothing there") << "missing" << Refusal::Missing;
        QTest::newRow("1 MiB + 1") << "large" << Refusal::TooLarge;
        QTest::newRow("no right to read it") << "unreadable" << Refusal::Unreadable;
        QTest::newRow("a NUL byte") << "binary" << Refusal::NotText;
        QTest::newRow("a file of words") << "words" << Refusal::None;
        QTest::newRow("no location") << "" << Refusal::Missing;
    }
    void whatCannotBeReadIsRefusedWithoutWaiting()
    {
        QFETCH(QString, what);
        QFETCH(Refusal, refusal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString location;
        if (what == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(what));
            location = dir.filePath(what);
        } else if (what == u"fifo") {
            location = dir.filePath(what);
            // The owner may read and write the FIFO, so the refusal has to come from its kind and
            // not from missing rights. The path goes to the C call in the file system's own
            // encoding.
            QCOMPARE(::mkfifo(QFile::encodeName(location).constData(), 0600), 0);
        } else if (what == u"missing") {
            location = dir.filePath(what);
        } else if (what == u"large") {
            location = makeFile(dir, what, QByteArray(WordFile::largestFile + 1, 'a'));
        } else if (what == u"unreadable") {
            location = makeFile(dir, what, "Hund\n");
            QVERIFY(QFile::setPermissions(location, QFileDevice::WriteOwner));
            // Permission bits do not stop root, so a trial opening finds out whether the row can
            // be tested at all.
            if (QFile(location).open(QIODevice::ReadOnly))
                QSKIP("The owner's rights do not bind here (running as root)");
        } else if (what == u"binary") {
            // The data holds NUL bytes, so its length of 16 has to be given; a C string would stop
            // after 8.
            location = makeFile(dir, what, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        } else if (what == u"words") {
            location = makeFile(dir, what, "Hund\n");
        }
        // A load that tried to wait for the FIFO's writer would hang here. For the row without a
        // location the path is still empty.
        QCOMPARE(WordFile::load(location).refusal, refusal);
    }

    // What the system's document picker hands out on Android, and what else a URL can say.
    void aChosenUrlNamesTheFileToOpen_data()
    {
        // An empty location means that the URL names nothing that can be opened.
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("fileName");
        // The last path segment is one encoded id, with %3A for a colon and %2F for a slash. The
        // location keeps it encoded, while the file name is what follows the last separator once
        // it is decoded.
        const QString document =
            u"content://com.android.externalstorage.documents/document/primary%3ADownload%2FFugler.txt"_s;
        // For a local file the location is a plain path, so here %20 does become a blank.
        QTest::newRow("a local file") << QUrl(u"file:///home/kari/Fugler%20og%20dyr.txt"_s)
                                      << "/home/kari/Fugler og dyr.txt"
                                      << "Fugler og dyr.txt";
        QTest::newRow("an Android document") << QUrl(document) << document << "Fugler.txt";
        QTest::newRow("a downloaded document")
            << QUrl(u"content://com.android.providers.downloads.documents/document/msf%3A42"_s)
            << "content://com.android.providers.downloads.documents/document/msf%3A42"
            << "42";
        QTest::newRow("a bare path") << QUrl(u"/tmp/ord.txt"_s) << "/tmp/ord.txt"
                                     << "ord.txt";
        QTest::newRow("a web address") << QUrl(u"https://example.org/ord.txt"_s) << ""
                                       << "";
        QTest::newRow("a relative path") << QUrl(u"ord.txt"_s) << ""
                                         << "";
        QTest::newRow("a document without provider") << QUrl(u"content:ord.txt"_s) << ""
                                                     << "";
    }
    void aChosenUrlNamesTheFileToOpen()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, location);
        QFETCH(QString, fileName);
        QCOMPARE(SharedFiles::locationOf(url), location);
        // This also covers the empty location, which must not pass for a document.
        QCOMPARE(SharedFiles::isDocument(location), location.startsWith(u"content:"_s));
        if (!location.isEmpty())
            QCOMPARE(SharedFiles::fileNameOf(location), fileName);
    }

    void aDocumentIsReadThroughQtsFileLayerWithTheSameLimit()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An ordinary path stands in for the document, so the reading and its limit can be tested
        // on a desktop.
        const QString words = makeFile(dir, u"ord.txt"_s, "# Dyr\nHund\n");
        const PrivateFiles::ReadResult read = SharedFiles::readDocument(words, WordFile::largestFile);
        QCOMPARE(read.outcome, PrivateFiles::ReadResult::Read);
        QCOMPARE(read.bytes, QByteArray("# Dyr\nHund\n"));
        const QString large = makeFile(dir, u"stor.txt"_s, QByteArray(WordFile::largestFile + 1, 'a'));
        QCOMPARE(SharedFiles::readDocument(large, WordFile::largestFile).reason, PrivateFiles::ReadResult::TooLarge);
        // Off Android no content resolver answers: a document is simply not there.
        const WordFile::Lines none = WordFile::load(
            u"content://com.android.providers.downloads.documents/document/7"_s);
        QCOMPARE(none.refusal, Refusal::Missing);
    }

    void anExportedListReadsBackAsTheSameList()
    {
        // Short words of plain letters, no two alike when case is ignored, so sorting has nothing
        // to drop and any difference at the end comes from writing or reading.
        const QStringList words{u"Ærfugl"_s, u"spurv"_s, u"Blåmeis"_s, u"ØRN"_s, u"Kråke"_s};
        const QByteArray bytes = WordFile::write(u"Fugler"_s, words);
        // The file is UTF-8 without a byte-order mark, with a line feed after the last word too.
        QCOMPARE(bytes, u"# Fugler\nÆrfugl\nspurv\nBlåmeis\nØRN\nKråke\n"_s.toUtf8());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(WordFile::fileNameFor(u"Fugler"_s));
        QVERIFY(SharedFiles::write(path, bytes));
        const WordFile::Lines read = WordFile::load(path);
        QCOMPARE(read.refusal, Refusal::None);
        QCOMPARE(read.name, u"Fugler"_s);
        QCOMPARE(read.words, words);
        QCOMPARE(WordFile::sort(read.words).kept, words);
    }

    void anExportKeepsEveryLineOneWord()
    {
        // What a damaged store could hold cannot break the file into other lines.
        const QByteArray bytes = WordFile::write(u"To\nlinjer"_s, {u"Hund"_s, u"Ka\ntt"_s, u""_s, u" Mus"_s, u"Ku"_s});
        // A line break in the name becomes a blank. Words that would not read back as one word,
        // "Ka\ntt", the empty one and " Mus", are dropped, not repaired.
        QCOMPARE(bytes, QByteArray("# To linjer\nHund\nKu\n"));
    }

    void aFileNameIsSafeOnEveryFileSystem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Norwegian letters kept") << "Blåbær og Æøå"
                                                << "Blåbær og Æøå.txt";
        // Refused characters are removed without a substitute, so the words on either side of a
        // slash run together.
        QTest::newRow("slashes and a colon") << "Dyr/fugler\\fisk: alle"
                                             << "Dyrfuglerfisk alle.txt";
        // Removing the marks leaves a blank at the end, which is trimmed afterwards.
        QTest::newRow("Windows' marks") << "Hva? <Ja> \"nei\" *|*"
                                        << "Hva Ja nei.txt";
        QTest::newRow("control characters") << "Ord\nliste\t\x01"
                                            << "Ordliste.txt";
        QTest::newRow("dots and blanks at the ends") << " ..skjult. "
                                                     << "skjult.txt";
        // When nothing usable remains, the name falls back to Ordliste, as in the next two rows.
        QTest::newRow("only dots") << ".."
                                   << "Ordliste.txt";
        QTest::newRow("empty") << ""
                               << "Ordliste.txt";
        QTest::newRow("only refused characters") << "///"
                                                 << "Ordliste.txt";
        // Windows takes con.txt for the device as well, so the addition has to stand before the
        // extension. Case does not matter.
        QTest::newRow("a Windows device name") << "con"
                                               << "con (ord).txt";
        QTest::newRow("another device name") << "LPT1"
                                             << "LPT1 (ord).txt";
        QTest::newRow("a device name inside a name") << "Console"
                                                     << "Console.txt";
        // The cut counts characters: 100 å take 200 bytes in UTF-8, which with ".txt" stays below
        // the 255 bytes common file systems allow.
        QTest::newRow("a long name is cut") << QString(300, u'å') << QString(100, u'å') + u".txt"_s;
    }
    void aFileNameIsSafeOnEveryFileSystem()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QCOMPARE(WordFile::fileNameFor(name), fileName);
    }
};

// No window is needed, so a core application is enough. The moc file comes after the class because
// that class is defined in this source file.
QTEST_GUILESS_MAIN(WordFileTest)
#include "tst_wordfile.moc"

#include "rules/WordFile.h"

#include "rules/WordRules.h"
#include "store/Categories.h"
#include "store/SharedFiles.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace WordFile {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9f, where Latin-1 has control codes;
// the five bytes it leaves undefined read as Latin-1 reads them.
constexpr std::array<char16_t, 32> windows1252High{0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                                   0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
                                                   0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                                   0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value < 0xa0 ? windows1252High[value - 0x80] : char16_t(value));
    }
    return text;
}

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> mark)
{
    return bytes.size() >= qsizetype(mark.size())
           && std::equal(mark.begin(), mark.end(), bytes.begin(),
                         [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

// What no text file holds: NUL and the other control codes but the tab, the line ends and
// the form feed.
bool isBinary(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 ? !(u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r') : u == 0x7f;
}

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar::ByteOrderMark;
}

QString trimmed(const QString &line)
{
    qsizetype begin = 0, end = line.size();
    while (begin < end && isBlank(line.at(begin)))
        ++begin;
    while (end > begin && isBlank(line.at(end - 1)))
        --end;
    return line.sliced(begin, end - begin);
}

// A name as the file's first line holds it: control characters (a tab, a vertical tab, what
// Windows-1252 leaves undefined) are a blank, so the name reads back as written.
QString cleanName(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text)
        name += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    return trimmed(name);
}

constexpr qsizetype shownPerGroup = 20;

QString counted(qsizetype count, const char *one, const char *many)
{
    return QString::number(count) + u' ' + QString::fromUtf8(count == 1 ? one : many);
}

} // namespace

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Missing:
        return QStringLiteral("Filen finnes ikke.");
    case Refusal::Folder:
        return QStringLiteral("Dette er en mappe, ikke en fil. Velg en tekstfil med ett ord på hver linje.");
    case Refusal::NotRegular:
        return QStringLiteral("Dette er ingen vanlig fil, så spillet kan ikke lese den.");
    case Refusal::TooLarge:
        return QStringLiteral("Filen er for stor. En ordliste kan være på høyst 1 MB.");
    case Refusal::Unreadable:
        return QStringLiteral("Filen kunne ikke leses.");
    case Refusal::Empty:
        return QStringLiteral("Filen har ingen ord.");
    case Refusal::NotText:
        return QStringLiteral("Filen er ikke en tekstfil. Velg en fil med ett ord på hver linje.");
    }
    return {};
}

QString decode(const QByteArray &bytes)
{
    // A byte-order mark says what the text is; Windows' editors write UTF-16 with one.
    if (startsWith(bytes, {0xff, 0xfe}) || startsWith(bytes, {0xfe, 0xff})) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16(bytes);
    }
    const QByteArrayView body = startsWith(bytes, {0xef, 0xbb, 0xbf}) ? QByteArrayView(bytes).sliced(3)
                                                                      : QByteArrayView(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    // Bytes that are no UTF-8 come from an older editor: Windows-1252, which is Latin-1
    // where the two agree.
    if (utf8.hasError())
        return fromWindows1252(body);
    return text;
}

Lines parse(const QByteArray &bytes)
{
    Lines lines;
    if (bytes.size() > largestFile) {
        lines.refusal = Refusal::TooLarge;
        return lines;
    }
    const QString text = decode(bytes);
    if (std::any_of(text.begin(), text.end(), isBinary)) {
        lines.refusal = Refusal::NotText;
        return lines;
    }
    // The lines as the built-in lists are read, blanks around them and empty ones left out.
    lines.words = Categories::wordsFromText(text.toUtf8());
    if (!lines.words.isEmpty() && lines.words.front().startsWith(u'#'))
        lines.name = cleanName(lines.words.takeFirst().sliced(1));
    if (lines.words.isEmpty())
        lines.refusal = Refusal::Empty;
    return lines;
}

Lines load(const QString &location)
{
    if (location.isEmpty())
        return {Refusal::Missing, {}, {}};
    const PrivateFiles::ReadResult file = SharedFiles::read(location, largestFile);
    switch (file.outcome) {
    case PrivateFiles::ReadResult::Read:
        return parse(file.bytes);
    case PrivateFiles::ReadResult::Missing:
        return {Refusal::Missing, {}, {}};
    case PrivateFiles::ReadResult::Unusable:
        break;
    }
    switch (file.reason) {
    case PrivateFiles::ReadResult::Folder:
        return {Refusal::Folder, {}, {}};
    case PrivateFiles::ReadResult::NotRegular:
        return {Refusal::NotRegular, {}, {}};
    case PrivateFiles::ReadResult::TooLarge:
        return {Refusal::TooLarge, {}, {}};
    default:
        return {Refusal::Unreadable, {}, {}};
    }
}

qsizetype Sorted::leftOut() const
{
    return otherSigns.size() + tooLong.size() + notAllowed.size() + alreadyThere.size() + duplicates.size();
}

Sorted sort(const QStringList &words, const QStringList &existing)
{
    Sorted sorted;
    QSet<QString> there;
    for (const QString &word : existing)
        there.insert(WordRules::foldCase(word));
    QSet<QString> kept;
    for (const QString &word : words) {
        const QString folded = WordRules::foldCase(word);
        if (!std::all_of(folded.begin(), folded.end(), WordRules::isKeyboardLetter))
            sorted.otherSigns.append(word);
        else if (folded.size() > WordRules::maxLetters)
            sorted.tooLong.append(word);
        else if (folded == WordRules::usedWordsMarker)
            sorted.notAllowed.append(word);
        else if (there.contains(folded))
            sorted.alreadyThere.append(word);
        else if (kept.contains(folded))
            sorted.duplicates.append(word);
        else {
            kept.insert(folded);
            sorted.kept.append(word);
        }
    }
    return sorted;
}

QString summary(const Sorted &sorted)
{
    QStringList parts{counted(sorted.kept.size(), "ord", "ord")};
    if (!sorted.tooLong.isEmpty())
        parts.append(counted(sorted.tooLong.size(), "for langt", "for lange"));
    if (!sorted.duplicates.isEmpty())
        parts.append(counted(sorted.duplicates.size(), "dobbelt", "dobbelte"));
    if (!sorted.alreadyThere.isEmpty())
        parts.append(counted(sorted.alreadyThere.size(), "finnes fra før", "finnes fra før"));
    if (!sorted.otherSigns.isEmpty())
        parts.append(counted(sorted.otherSigns.size(), "med andre tegn", "med andre tegn"));
    if (!sorted.notAllowed.isEmpty())
        parts.append(counted(sorted.notAllowed.size(), "ikke tillatt", "ikke tillatt"));
    return parts.join(QStringLiteral(", "));
}

QString leftOutDetails(const Sorted &sorted)
{
    QStringList lines;
    // A long group is shown by its first words and how many more: a screen of text is as much
    // as anyone reads, and a file of thousands would take long to lay out.
    const auto group = [&lines](const char *why, const QStringList &words) {
        if (words.isEmpty())
            return;
        QString line = QString::fromUtf8(why) + QStringLiteral(": ")
                       + words.first(std::min(words.size(), shownPerGroup)).join(QStringLiteral(", "));
        if (words.size() > shownPerGroup)
            line += QStringLiteral(" og %1 til").arg(words.size() - shownPerGroup);
        lines.append(line);
    };
    group("For lange (høyst 10 bokstaver)", sorted.tooLong);
    group("Dobbelte", sorted.duplicates);
    group("Finnes fra før", sorted.alreadyThere);
    group("Andre tegn enn bokstavene på tastaturet", sorted.otherSigns);
    group("Brukes av spillet selv", sorted.notAllowed);
    return lines.join(u'\n');
}

QByteArray write(const QString &name, const QStringList &words)
{
    // The name stays on its one line, whatever a damaged store holds.
    QString text = QStringLiteral("# ") + cleanName(name) + u'\n';
    for (const QString &word : words) {
        if (word.isEmpty() || trimmed(word) != word || word.contains(u'\n') || word.contains(u'\r'))
            continue;
        text += word + u'\n';
    }
    return text.toUtf8();
}

QString fileNameFor(const QString &name)
{
    QString base;
    for (const QChar c : name) {
        // What one system or another refuses in a file name, and what would make a name
        // look like a path.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || QStringView(u"/\\:*?\"<>|").contains(c))
            continue;
        base += c;
    }
    // Windows drops blanks and dots at a name's end, and a leading dot hides a file.
    while (!base.isEmpty() && (isBlank(base.front()) || base.front() == u'.'))
        base.remove(0, 1);
    while (!base.isEmpty() && (isBlank(base.back()) || base.back() == u'.'))
        base.chop(1);
    // Room for the extension within every file system's 255 bytes.
    while (base.toUtf8().size() > 200)
        base.chop(base.back().isLowSurrogate() ? 2 : 1);
    if (base.isEmpty())
        base = QStringLiteral("Ordliste");
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(base).hasMatch())
        base += QStringLiteral(" (ord)");
    return base + QStringLiteral(".txt");
}

QString nameFromFileName(const QString &fileName)
{
    QString base = fileName.section(u'/', -1);
    if (const qsizetype dot = base.lastIndexOf(u'.'); dot > 0)
        base.truncate(dot);
    return base;
}

} // namespace WordFile

// The reader of a shared word list: whatever the bytes, it never crashes; a file it takes
// gives words of one line each, sorted into groups that hold every word once; the kept
// words written out read back as the same words under the same name; and the file name
// made from the name is one every file system takes.
#include "rules/WordFile.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WordFile::Lines lines = WordFile::parse(bytes);
    FUZZ_CHECK(!lines.name.contains(u'\n') && !lines.name.contains(u'\r'));
    const QString fileName = WordFile::fileNameFor(lines.name);
    FUZZ_CHECK(fileName.endsWith(QStringLiteral(".txt")) && fileName.size() > 4);
    for (const QChar c : fileName)
        FUZZ_CHECK(c != u'/' && c != u'\\' && c != u':' && c.category() != QChar::Other_Control);
    if (lines.refusal != WordFile::Refusal::None) {
        FUZZ_CHECK(lines.words.isEmpty() || lines.refusal == WordFile::Refusal::Empty);
        return 0;
    }
    FUZZ_CHECK(!lines.words.isEmpty());
    for (const QString &word : lines.words) {
        FUZZ_CHECK(!word.isEmpty() && word == word.trimmed());
        FUZZ_CHECK(!word.contains(u'\n') && !word.contains(u'\r') && !word.contains(QChar(0)));
    }
    const WordFile::Sorted sorted = WordFile::sort(lines.words);
    FUZZ_CHECK(sorted.kept.size() + sorted.leftOut() == lines.words.size());
    if (!sorted.kept.isEmpty()) {
        const WordFile::Lines reread = WordFile::parse(WordFile::write(lines.name, sorted.kept));
        FUZZ_CHECK(reread.refusal == WordFile::Refusal::None);
        FUZZ_CHECK(reread.name == lines.name);
        FUZZ_CHECK(reread.words == sorted.kept);
        FUZZ_CHECK(WordFile::sort(reread.words).kept == sorted.kept);
    }
    return 0;
}

// The word-list reader: whatever the bytes, it never crashes, every word it gives is a
// word (not empty, no blanks around it, no line break in it), and the words written one
// a line read back as the same words.
#include "FuzzCheck.h"
#include "store/Categories.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList words = Categories::wordsFromText(bytes);
    for (const QString &word : words) {
        FUZZ_CHECK(!word.isEmpty());
        FUZZ_CHECK(word == word.trimmed());
        FUZZ_CHECK(!word.startsWith(QChar::ByteOrderMark) && !word.endsWith(QChar::ByteOrderMark));
        FUZZ_CHECK(!word.contains(u'\n') && !word.contains(u'\r'));
    }
    FUZZ_CHECK(Categories::wordsFromText(words.join(u'\n').toUtf8()) == words);
    return 0;
}

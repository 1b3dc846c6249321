// The store file reader: whatever the bytes, reading them never crashes, and what it
// read comes back the same from the file the store would write: the same values, the
// same lists shared between keys, the unreadable entries exactly as found, and lists
// that held entries of other kinds as their texts, never a key given twice, and a file of
// this version only; no file of another format is read as a store.
#include "store/StoreFile.h"
#include "FuzzCheck.h"

#include <QJsonDocument>
#include <QMap>

#include <cstddef>
#include <cstdint>

namespace {

// For every key holding a list, the first key (in sorted order) that holds the same list.
QMap<QString, QString> sharing(const StoreFile::Contents &contents)
{
    QMap<QString, QString> firstHolder;
    QHash<const QStringList *, QString> seen;
    QStringList keys = contents.values.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        const TextList list = contents.values.value(key).list();
        if (!list)
            continue;
        if (!seen.contains(list.get()))
            seen.insert(list.get(), key);
        firstHolder.insert(key, seen.value(list.get()));
    }
    return firstHolder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // JSON written by Qt never gives a key twice, so the duplicate scan must find none in it
    // (strings holding braces, quotes and escapes included).
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isNull())
        FUZZ_CHECK(!StoreFile::hasDuplicateKeys(document.toJson(QJsonDocument::Compact)));
    const auto found = StoreFile::decode(bytes);
    if (!found)
        return 0;
    // Only the game's own format is a store.
    FUZZ_CHECK(StoreFile::field(document.object(), QLatin1String("format")).toString()
               == QLatin1String("quibbet-store"));

    FUZZ_CHECK(!found->values.contains(QString()));

    const QByteArray written = StoreFile::encode(found->values, found->unreadable);
    const auto reread = StoreFile::decode(written);
    FUZZ_CHECK(reread);
    FUZZ_CHECK(reread->values.keys().size() == found->values.keys().size());
    for (auto it = found->values.cbegin(); it != found->values.cend(); ++it)
        FUZZ_CHECK(reread->values.contains(it.key()) && reread->values.value(it.key()) == it.value());
    FUZZ_CHECK(sharing(*reread) == sharing(*found));
    FUZZ_CHECK(reread->unreadable == found->unreadable);
    // What the store writes holds only whole lists.
    for (const QString &key : found->readInPart)
        FUZZ_CHECK(found->values.value(key).isList());
    FUZZ_CHECK(reread->readInPart.isEmpty());
    FUZZ_CHECK(!reread->duplicateKeys);
    // The store writes this version's files, whatever version it read.
    FUZZ_CHECK(!reread->newerVersion);
    // Saving again without a change writes the same bytes.
    FUZZ_CHECK(StoreFile::encode(reread->values, reread->unreadable) == written);
    return 0;
}

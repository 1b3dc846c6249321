#include "store/StoreFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr auto formatName = "quibbet-store";
constexpr int formatVersion = 1;
constexpr auto sharedListField = "sameListAs";
// Larger magnitudes cannot come back from JSON's doubles exactly.
constexpr double largestExactNumber = 9007199254740992.0; // 2^53

std::optional<StoreValue> fromJson(const QJsonValue &json, bool *partly = nullptr)
{
    switch (json.type()) {
    case QJsonValue::String:
        return StoreValue(json.toString());
    case QJsonValue::Double: {
        const double d = json.toDouble();
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > largestExactNumber)
            return std::nullopt;
        return StoreValue(qint64(d));
    }
    case QJsonValue::Array: {
        // A list keeps its texts when other entries have crept in: dropping the whole list
        // would drop the player's words with them (and the seeding would then write the
        // default over them). A list of no texts at all is no list of the game's.
        QStringList words;
        const QJsonArray array = json.toArray();
        words.reserve(array.size());
        for (const auto &entry : array)
            if (entry.isString())
                words.append(entry.toString());
        if (words.isEmpty() && !array.isEmpty())
            return std::nullopt;
        if (words.size() != array.size() && partly)
            *partly = true;
        return StoreValue(makeTextList(std::move(words)));
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> referenceIn(const QJsonValue &json)
{
    const QJsonValue target = StoreFile::field(json.toObject(), QLatin1String(sharedListField));
    if (!json.isObject() || !target.isString())
        return std::nullopt;
    return target.toString();
}

// The end of the JSON string that starts at the quote at `at`, just past its closing quote.
qsizetype endOfString(const QByteArray &json, qsizetype at)
{
    for (qsizetype i = at + 1; i < json.size(); ++i) {
        if (json.at(i) == '\\')
            ++i;
        else if (json.at(i) == '"')
            return i + 1;
    }
    return json.size();
}

// The text a JSON string spells; the raw bytes serve where it holds no escape.
QString spelt(const QByteArray &quoted)
{
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// At least the bytes a text takes as a JSON string, its quotes included.
qint64 textBound(const QString &text)
{
    qint64 bytes = 2;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || c.isSurrogate())
            bytes += 6; // an escape of six; a surrogate as the most either half can take
        else if (u == u'"' || u == u'\\')
            bytes += 2;
        else
            bytes += u < 0x80 ? 1 : 3; // UTF-8
    }
    return bytes;
}

} // namespace

namespace StoreFile {

QJsonValue field(const QJsonObject &object, QLatin1StringView name)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (it.key() == name)
            return it.value();
    return QJsonValue(QJsonValue::Undefined);
}

bool hasDuplicateKeys(const QByteArray &json)
{
    // A walk over the text's structure alone: each open object's keys so far, and whether
    // the next string in it is a key.
    struct Level
    {
        bool object;
        bool expectKey;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json.at(i);
        if (c == '"') {
            const qsizetype end = endOfString(json, i);
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                Level &level = levels.back();
                level.expectKey = false;
                const QString key = spelt(json.mid(i, end - i));
                if (level.keys.contains(key))
                    return true;
                level.keys.insert(key);
            }
            i = end;
            continue;
        }
        if (c == '{')
            levels.push_back({true, true, {}});
        else if (c == '[')
            levels.push_back({false, false, {}});
        else if ((c == '}' || c == ']') && !levels.empty())
            levels.pop_back();
        else if (c == ',' && !levels.empty() && levels.back().object)
            levels.back().expectKey = true;
        ++i;
    }
    return false;
}

std::optional<Contents> decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = doc.object();
    const QJsonValue values = field(root, QLatin1String("values"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !values.isObject()
        || field(root, QLatin1String("format")) != QJsonValue(QLatin1String(formatName)))
        return std::nullopt; // another file, or none the game wrote

    Contents contents;
    contents.newerVersion = field(root, QLatin1String("version")).toDouble() > formatVersion;
    contents.duplicateKeys = hasDuplicateKeys(bytes);
    const QJsonObject entries = values.toObject();
    QHash<QString, QString> references;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonValue json = it.value();
        // The empty key names nothing, so it holds nothing the game can read.
        if (it.key().isEmpty()) {
            contents.unreadable.insert(it.key(), json);
            continue;
        }
        if (const auto target = referenceIn(json)) {
            references.insert(it.key(), *target);
            continue;
        }
        bool partly = false;
        const auto value = fromJson(json, &partly);
        if (value) {
            contents.values.insert(it.key(), *value);
            if (partly)
                contents.readInPart.append(it.key());
        } else {
            contents.unreadable.insert(it.key(), json);
        }
    }

    // Where each reference leads, through other references: to the key of a list, or
    // nowhere (a missing key, a value that is not a list, a circle), told by an empty key.
    QHash<QString, QString> leadsTo;
    for (auto it = references.cbegin(); it != references.cend(); ++it) {
        QStringList path;
        QSet<QString> onPath;
        QString at = it.key();
        QString end;
        bool known = false;
        while (references.contains(at)) {
            if (const auto found = leadsTo.constFind(at); found != leadsTo.cend()) {
                end = *found;
                known = true;
                break;
            }
            if (onPath.contains(at))
                break; // a circle leads nowhere
            path.append(at);
            onPath.insert(at);
            at = references.value(at);
        }
        if (!known && !references.contains(at) && contents.values.value(at).isList())
            end = at;
        for (const QString &step : std::as_const(path))
            leadsTo.insert(step, end);
    }
    for (auto it = references.cbegin(); it != references.cend(); ++it) {
        const QString end = leadsTo.value(it.key());
        if (!end.isEmpty())
            contents.values.insert(it.key(), contents.values.value(end));
        else
            contents.unreadable.insert(it.key(), entries.value(it.key()));
    }
    return contents;
}

qint64 sizeBound(const QHash<QString, StoreValue> &values, const QJsonObject &unreadable)
{
    // The frame: {"format":"quibbet-store","values":{…},"version":1}, and what is kept as found.
    qint64 bytes = 64 + QJsonDocument(unreadable).toJson(QJsonDocument::Compact).size();
    qint64 longestKey = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        longestKey = std::max(longestKey, textBound(it.key()));
    QSet<const QStringList *> counted;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        bytes += textBound(it.key()) + 2; // the colon, and the comma before the next
        const StoreValue &value = it.value();
        if (value.isText()) {
            bytes += textBound(value.text());
        } else if (value.isNumber()) {
            bytes += 32;
        } else if (value.isList()) {
            const QStringList *list = value.list().get();
            if (counted.contains(list)) {
                bytes += 16 + longestKey; // {"sameListAs":"<key>"}
                continue;
            }
            counted.insert(list);
            bytes += 2;
            for (const QString &entry : *list)
                bytes += textBound(entry) + 1;
        }
    }
    return bytes;
}

QByteArray encode(const QHash<QString, StoreValue> &values, const QJsonObject &unreadable)
{
    QJsonObject entries = unreadable;
    QHash<const QStringList *, QString> written;
    // Sorted keys make the file stable and decide which key holds a shared list.
    QStringList keys = values.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        const StoreValue value = values.value(key);
        if (value.isList()) {
            const QStringList *list = value.list().get();
            if (const auto first = written.constFind(list); first != written.cend()) {
                entries.insert(key, QJsonObject{{QLatin1String(sharedListField), *first}});
                continue;
            }
            written.insert(list, key);
            entries.insert(key, QJsonArray::fromStringList(*list));
        } else if (value.isNumber()) {
            entries.insert(key, double(*value.toWholeNumber()));
        } else {
            entries.insert(key, value.text());
        }
    }
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(formatName)},
                           {QStringLiteral("version"), formatVersion},
                           {QStringLiteral("values"), entries}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace StoreFile

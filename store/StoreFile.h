#pragma once

#include "store/PropertyStore.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The store's file: one JSON object {"format": "quibbet-store", "version": 1,
// "values": {...}}. A list held under several keys is written once, under the first
// of them in sorted order, and the others refer to it as {"sameListAs": "<key>"}.
namespace StoreFile {

struct Contents
{
    QHash<QString, StoreValue> values;
    // Entries of a shape the game does not know, kept exactly as found so that saving
    // never drops them.
    QJsonObject unreadable;
    // Lists read in part: their texts are in values, the entries of other kinds left out.
    QStringList readInPart;
    // The file gives some key twice in one object: the reader kept the last, so the file
    // was not read whole.
    bool duplicateKeys = false;
    // Written by a newer version of the game, which may hold what this one cannot know.
    bool newerVersion = false;
};

// Whether the JSON text gives a key twice in one of its objects (keys compared as the texts
// they spell, escapes read). Meant for text that parses as JSON.
bool hasDuplicateKeys(const QByteArray &json);

// The value of the object's field of exactly that name; undefined when it has none. Qt 6.8's
// QJsonObject::value() can take the name for a longer key that goes on with U+0000
// characters (escaped in the file), and not the same way in every build, so a file's fields
// are looked up here.
QJsonValue field(const QJsonObject &object, QLatin1StringView name);

// What a file holds; no value when the bytes are not a store file at all.
std::optional<Contents> decode(const QByteArray &bytes);
// The file for these values and the entries kept as found.
QByteArray encode(const QHash<QString, StoreValue> &values, const QJsonObject &unreadable);
// At least as many bytes as encode() would give, counted without encoding: exact for texts
// of plain ASCII, a little more for other letters, numbers and shared lists.
qint64 sizeBound(const QHash<QString, StoreValue> &values, const QJsonObject &unreadable);

} // namespace StoreFile

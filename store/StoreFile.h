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
};

// What a file holds; no value when the bytes are not a store file at all.
std::optional<Contents> decode(const QByteArray &bytes);
// The file for these values and the entries kept as found.
QByteArray encode(const QHash<QString, StoreValue> &values, const QJsonObject &unreadable);

} // namespace StoreFile

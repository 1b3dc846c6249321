#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One built-in category: its internal key, what the player sees, and its word list.
struct BuiltInCategory
{
    QString key;         // names the category in store keys, e.g. "Tiere"
    QString displayName; // e.g. "Dyr"
    QString description; // the chooser's second line
    QString icon;        // base name of the picture under assets/icons
    QString wordListKey() const;
};

namespace Categories {
// The ten built-in categories, in the order the chooser and the editor list them.
const QList<BuiltInCategory> &builtIn();
const BuiltInCategory *byKey(const QString &key);
const BuiltInCategory *byDisplayName(const QString &displayName);
// The display name of a built-in key; a single space for a key that is not one.
QString displayNameForKey(const QString &key);

// The icon of every own category.
inline const QString ownIcon = QStringLiteral("eigene");
QString ownDescription(const QString &name);

// The words a built-in category ships with, as read from the game's resources.
QStringList seedWords(const QString &categoryKey);
// The words of a word-list file: UTF-8, one word a line, blanks (and byte-order marks)
// around a word and empty lines left out.
QStringList wordsFromText(const QByteArray &utf8);

} // namespace Categories

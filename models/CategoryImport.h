#pragma once

#include "rules/WordFile.h"
#include "store/PropertyStore.h"

#include <QString>
#include <QStringList>

// A word list on its way into the game: the file's words, the name they are to come in
// under, and where that leads (a new own category, or the category of that name, whose
// words stay and get the new ones after them). Nothing is stored until store(), which
// writes once; whatever the player is shown before comes from here.
class CategoryImport
{
public:
    // Where the words go under the name chosen.
    enum class Target {
        NewCategory, // a new own category
        Existing,    // added to the category of that name (own, else built-in)
        NoName,      // no name given yet
        Reserved,    // a name the game keeps for itself, or one a value other than a list lies under
        Refused,     // the file gives no list
    };
    enum class Stored { Done, NothingToAdd, NoRoom, NotPossible };

    CategoryImport() = default;
    // The file's lines; the name it suggests is its name line, else its file name.
    CategoryImport(WordFile::Lines lines, const QString &fileName);
    // Reads and parses the file at a location (SharedFiles::locationOf).
    static CategoryImport fromFile(const QString &location);

    WordFile::Refusal refusal() const { return m_lines.refusal; }
    QString refusalText() const { return WordFile::refusalText(m_lines.refusal); }
    // The file's name as the player knows it, for what the screen says.
    QString fileName() const { return m_fileName; }
    QString suggestedName() const { return m_suggestedName; }

    Target target(const PropertyStore &store, const QString &name) const;
    // The name of the category the words go to as the lists show it ("Dyr" for the
    // built-in animals, the own name as stored), or the name itself for a new one.
    QString targetName(const PropertyStore &store, const QString &name) const;
    // The words sorted against the list they go to.
    WordFile::Sorted sorted(const PropertyStore &store, const QString &name) const;

    // Whether store() would store the words, without storing them: Done when it would.
    Stored check(const PropertyStore &store, const QString &name) const;
    // Adds the kept words under the name in one write and asks for one save; nothing stored
    // before is replaced or dropped. Anything but Done leaves the store as it was.
    Stored store(PropertyStore &store, const QString &name) const;

    // The characters a category's name may hold: those a new category's input takes.
    static QString asCategoryName(const QString &text);

private:
    // The store key of the list the words go to under the name; empty for none.
    QString listKey(const PropertyStore &store, const QString &name) const;
    QString ownNameLike(const PropertyStore &store, const QString &name) const;
    // The values store() would write, as copies.
    QList<std::pair<QString, StoreValue>> changes(const PropertyStore &store, const QString &name) const;

    WordFile::Lines m_lines{WordFile::Refusal::Missing, {}, {}};
    QString m_fileName;
    QString m_suggestedName;
};

#include "views/editor/editKategorien.h"

#include "models/Models.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"
#include "views/ScreenNames.h"

editKategorien::editKategorien(Services &services, const QVariant &dataValue)
    : ListScreen(services, dataValue, ScreenName::quibbet_esHomeView)
{
}

void editKategorien::controllHomeButton_creationCompleteHandler()
{
    QList<CategoryListEntry> entries = categoryListEntries(store());
    entries.append(CategoryListEntry::newCategory());
    m_list.setEntries(std::move(entries));
}

void editKategorien::myList_changeHandler(int row)
{
    if (!acceptsInput() || changingScreens() || showsNotice())
        return;
    const CategoryListEntry *entry = m_list.entryAt(row);
    if (!entry)
        return;
    // The tapped row decides, not its title: an own category may be named like a
    // built-in one or like the row that makes a new category.
    switch (entry->kind) {
    case CategoryListEntry::Kind::NewCategory:
        pushOnTop(ScreenName::addNewCategory);
        return;
    case CategoryListEntry::Kind::Own:
        if (!models().wordLists.isOwnName(entry->category))
            return;
        break;
    case CategoryListEntry::Kind::BuiltIn:
        break;
    }
    // The key the game plays the category's words from, so the word screens change
    // exactly that list; a name that is one of the game's keys has none.
    const QString listKey = entry->wordListKey();
    if (listKey.isEmpty()) {
        noticeDialog()->show(reservedNameNotice(entry->highscoreName));
        return;
    }
    // The word list is built after this handler returns, so it reads the new selection.
    if (pushOnTop(ScreenName::editWords))
        models().editorSelection.select(listKey);
}

void editKategorien::importButton_clickHandler()
{
    if (acceptsInput() && !showsNotice())
        pushOnTop(ScreenName::importCategory);
}

QString editKategorien::reservedNameNotice(const QString &category)
{
    return QStringLiteral("«%1» kan ikke redigeres, fordi spillet bruker dette navnet selv. "
                          "Lag en kategori med et annet navn.")
        .arg(category);
}

int editKategorien::rowOfSaved(const QString &title) const
{
    // A new category is an own one; a built-in of the same name stands above it, and is
    // the row only where no own one has the name (words imported into it).
    int builtIn = -1;
    for (int row = m_list.count() - 1; row >= 0; --row)
        if (const CategoryListEntry *entry = m_list.entryAt(row); entry->highscoreName == title) {
            if (entry->isOwn())
                return row;
            if (entry->kind == CategoryListEntry::Kind::BuiltIn)
                builtIn = row;
        }
    return builtIn;
}

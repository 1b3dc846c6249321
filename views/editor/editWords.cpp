#include "views/editor/editWords.h"

#include "framework/ScreenNames.h"
#include "framework/ScreenTitles.h"
#include "models/Models.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

editWords::editWords(Services &services, const QVariant &dataValue)
    : ListScreen(services, dataValue, ScreenName::categoryEditor, ListScreenLayout::oneLineRow)
{
    WordListEntry::registerConversions();
}

void editWords::controllHomeButton_creationCompleteHandler()
{
    // A key of another kind (a setting, a counter, the list of own names) is no
    // category's words: showing it would offer it for editing.
    m_kategorieName = models().editorSelection.wordListKey();
    const TextList words = models().wordLists.words(m_kategorieName);
    m_list.setEntries(wordListEntries(words.get()));
}

void editWords::myList_changeHandler(int row)
{
    if (!acceptsInput() || changingScreens())
        return;
    const WordListEntry *entry = m_list.entryAt(row);
    if (!entry)
        return;
    // The row's kind decides, not its text: a stored word may read "Legg ord".
    if (entry->kind == WordListEntry::Kind::Add)
        pushOnTop(ScreenName::addNewWord);
    else
        pushOnTop(ScreenName::editTheWord, QVariant::fromValue(*entry));
}

QString editWords::title() const
{
    return ScreenTitle::of(ScreenName::editWords);
}

QString editWords::listName() const
{
    if (m_kategorieName.isEmpty())
        return QStringLiteral("Ordliste");
    // A built-in list is named by its category's display name, an own one by its name.
    const BuiltInCategory *builtIn = WordLists::builtInListKey.covers(m_kategorieName)
                                         ? Categories::byKey(m_kategorieName.mid(WordLists::builtInListKey.name.size()))
                                         : nullptr;
    return QStringLiteral("Ord i %1").arg(builtIn ? builtIn->displayName : m_kategorieName);
}

int editWords::rowOfSaved(const QString &title) const
{
    for (int row = m_list.count() - 1; row >= 0; --row)
        if (const WordListEntry *entry = m_list.entryAt(row);
            entry->kind == WordListEntry::Kind::Word && entry->deutsch == title)
            return row;
    return -1;
}

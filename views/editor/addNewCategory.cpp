#include "views/editor/addNewCategory.h"

#include "framework/ScreenNames.h"
#include "framework/ScreenTitles.h"
#include "rules/WordRules.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

addNewCategory::addNewCategory(Services &services, const QVariant &dataValue)
    : InputScreen(services, dataValue, allowedCharacters)
{
}

QString addNewCategory::title() const
{
    return ScreenTitle::of(ScreenName::addNewCategory);
}

QString addNewCategory::inputName() const
{
    return QStringLiteral("Kategorinavn");
}

void addNewCategory::addWord()
{
    const QString name = text();
    if (!acceptsInput() || name.isEmpty())
        return;
    // The name is the key of the category's word list: it must not be one the game
    // keeps something else under, nor a built-in category's, whose record and used
    // words it would share.
    if (Categories::isReservedName(name)) {
        showNotice(Notice::ReservedName);
        return;
    }
    const TextList stored = store().read(StoreKey::ownCategoryNames).list();
    if (stored && _isInArray(WordRules::foldCase(name), *stored) >= 0) {
        showNotice(Notice::Vorhanden);
        return;
    }
    // Something other than a word list under the name is not ours to overwrite.
    const StoreValue underName = store().read(name);
    if (underName.hasValue() && !underName.isList()) {
        showNotice(Notice::ReservedName);
        return;
    }
    // A list already there belongs to a category whose name was lost from the
    // names list: its words come back with the name instead of being replaced.
    const TextList firstWords = underName.isList() ? TextList() : makeTextList({exampleWord});
    const TextList names = makeTextList(stored ? *stored : QStringList());
    names->append(name);
    if (!hasRoomFor({{StoreKey::ownCategoryNames, names}, {name, firstWords ? StoreValue(firstWords) : underName}})
        || !leaveAfterSave())
        return;
    const TextList arr1 = stored ? stored : makeTextList();
    arr1->append(name);
    store().write(StoreKey::ownCategoryNames, arr1);
    if (firstWords)
        store().write(name, firstWords);
    store().requestSave();
}

QString addNewCategory::vorhandenNotice()
{
    return QStringLiteral("Denne kategorien finnes allerede.");
}

QString addNewCategory::reservedNameNotice()
{
    return QStringLiteral("Dette navnet bruker spillet selv. Velg et annet navn.");
}

QString addNewCategory::returnScreen() const
{
    return ScreenName::categoryEditor;
}

QString addNewCategory::noticeTextFor(Notice notice) const
{
    return notice == Notice::ReservedName ? reservedNameNotice() : QString();
}

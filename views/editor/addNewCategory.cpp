/*
 * Turns a typed name into an own category. The word list model judges the name before anything is
 * written: a refusal becomes a notice, and an accepted name is stored as the screen leaves for the
 * category list.
 */
#include "views/editor/addNewCategory.h"

#include "models/Models.h"
#include "rules/WordRules.h"
#include "views/ScreenNames.h"

addNewCategory::addNewCategory(Services &services, const QVariant &dataValue)
    : InputScreen(services, dataValue, allowedCharacters)
{
}

QString addNewCategory::inputName() const
{
    return QStringLiteral("Kategorinavn");
}

void addNewCategory::addWord()
{
    const QString name = text();
    // An empty name ends here without a notice.
    if (!acceptsInput() || name.isEmpty())
        return;
    WordLists &lists = models().wordLists;
    switch (lists.checkNewName(name, exampleWord)) {
    case WordLists::NewName::Reserved:
        showNotice(Notice::ReservedName);
        return;
    case WordLists::NewName::Exists:
        showNotice(Notice::Vorhanden);
        return;
    case WordLists::NewName::NoRoom:
        // The model has already found the room missing, so the fixed false only raises the notice.
        noticeUnlessRoom(false);
        return;
    case WordLists::NewName::Addable:
        break;
    }
    // Stored only once the screen is leaving; if it stays, the store is unchanged.
    if (leaveAfterSave())
        lists.addOwnCategory(name, exampleWord);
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
    return ScreenName::editKategorien;
}

QString addNewCategory::noticeTextFor(Notice notice) const
{
    return notice == Notice::ReservedName ? reservedNameNotice() : QString();
}

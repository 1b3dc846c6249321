#include "views/editor/addNewWord.h"

addNewWord::addNewWord(Services &services, const QVariant &dataValue) : WordInputScreen(services, dataValue) {}

QString addNewWord::title() const
{
    return QStringLiteral("Legg ord");
}

void addNewWord::addWord()
{
    const QString word = text();
    if (!acceptsInput() || !acceptsWord(word) || !leaveAfterSave())
        return;
    // The selected key may hold no list yet (a category whose list was never made): it gets one now.
    const TextList list = storedList();
    list->append(word);
    storeList(list);
}

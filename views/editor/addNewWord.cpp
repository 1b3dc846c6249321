#include "views/editor/addNewWord.h"
#include "views/ScreenNames.h"

addNewWord::addNewWord(Services &services, const QVariant &dataValue) : WordInputScreen(services, dataValue) {}

void addNewWord::addWord()
{
    const QString word = text();
    if (!acceptsInput() || !acceptsWord(word))
        return;
    // The selected key may hold no list yet (a category whose list was never made): it gets one now.
    const TextList list = storedList();
    const TextList changed = makeTextList(*list);
    changed->append(word);
    if (!hasRoomForList(changed) || !leaveAfterSave())
        return;
    list->append(word);
    storeList(list);
}

#include "views/editor/editTheWord.h"

#include "models/GameKeys.h"
#include "models/Models.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"

#include <QMetaProperty>
#include <QVariantMap>

editTheWord::editTheWord(Services &services, const QVariant &dataValue) : WordInputScreen(services, dataValue) {}

void editTheWord::setUp()
{
    WordInputScreen::setUp();
    m_oldGermanWord = deutschOf(dataValue());
    // The back key walks down the stack and rebuilds an edit screen left beneath a
    // saved change: its word may no longer be in the list. Such a word is none to
    // edit (saving it would bring it back), so the word list shows what is there now.
    if (isGoneFromTheList()) {
        replaceWith(ScreenName::editWords, {}, Slide::Back);
        return;
    }
    fillIn(m_oldGermanWord);
}

bool editTheWord::isGoneFromTheList() const
{
    // Without a stored list the word list shows its placeholder, which a save makes the
    // first word; a key that holds no category's words has its own notice.
    if (!GameKeys::isWordListKey(selectedListKey()))
        return false;
    const TextList stored = models().wordLists.words(selectedListKey());
    return stored && !stored->contains(m_oldGermanWord);
}

void editTheWord::editWord()
{
    const QString word = text();
    if (!acceptsInput() || !acceptsWord(word))
        return;
    const TextList oldArray = storedList();
    const int index = findInArray(m_oldGermanWord);
    // The old word may be gone from the list (or the list not made yet, showing its
    // placeholder): the new word then goes at the end rather than nowhere.
    const auto change = [index, &word](QStringList &list) {
        if (index >= 0)
            list[index] = word;
        else
            list.append(word);
    };
    const TextList changed = makeTextList(*oldArray);
    change(*changed);
    if (!hasRoomForList(changed) || !leaveAfterSave())
        return;
    change(*oldArray);
    storeList(oldArray);
}

int editTheWord::findInArray(const QString &text) const
{
    return int(storedList()->indexOf(text));
}

QString editTheWord::deutschOf(const QVariant &entry)
{
    if (entry.typeId() == QMetaType::QString)
        return entry.toString();
    if (entry.typeId() == QMetaType::QVariantMap)
        return entry.toMap().value(QStringLiteral("deutsch")).toString();
    if (entry.typeId() == QMetaType::QVariantHash)
        return entry.toHash().value(QStringLiteral("deutsch")).toString();
    // A list entry type of its own, as a gadget or an object with a `deutsch` property.
    if (QObject *object = entry.value<QObject *>())
        return object->property("deutsch").toString();
    if (entry.metaType().flags() & QMetaType::IsGadget) {
        const QMetaObject *meta = entry.metaType().metaObject();
        const int index = meta ? meta->indexOfProperty("deutsch") : -1;
        if (index >= 0)
            return meta->property(index).readOnGadget(entry.constData()).toString();
    }
    return {};
}

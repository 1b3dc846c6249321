#include "views/editor/WordInputScreen.h"

#include "framework/ScreenNames.h"
#include "rules/WordRules.h"
#include "store/Categories.h"
#include "store/StoreKeys.h"

WordInputScreen::WordInputScreen(Services &services, const QVariant &dataValue)
    : InputScreen(services, dataValue, allowedCharacters)
{
}

void WordInputScreen::setUp()
{
    m_selectedListKey = store().read(StoreKey::editSelectedListKey).text();
    // Said at once, before anything is typed in vain.
    if (!Categories::isWordListKey(m_selectedListKey))
        showNotice(Notice::NoWordList);
}

QString WordInputScreen::inputName() const
{
    return QStringLiteral("Ord");
}

QString WordInputScreen::vorhandenNotice()
{
    return QStringLiteral("Dette ordet finnes allerede i kategorien.");
}

QString WordInputScreen::tooLongNotice()
{
    return QStringLiteral("Et ord kan ha høyst %1 bokstaver. Lengre ord kan ikke spilles.").arg(WordRules::maxLetters);
}

QString WordInputScreen::noWordListNotice()
{
    return QStringLiteral("Denne kategorien kan ikke få ord. Gå tilbake og velg en annen kategori.");
}

QString WordInputScreen::returnScreen() const
{
    return ScreenName::editWords;
}

QString WordInputScreen::noticeTextFor(Notice notice) const
{
    switch (notice) {
    case Notice::TooLong:
        return tooLongNotice();
    case Notice::NoWordList:
        return noWordListNotice();
    default:
        return {};
    }
}

bool WordInputScreen::acceptsWord(const QString &word)
{
    if (word.isEmpty())
        return false;
    // No key, or one that holds something other than a word list: nothing may be written.
    if (!Categories::isWordListKey(m_selectedListKey)) {
        showNotice(Notice::NoWordList);
        return false;
    }
    // The game screens drop longer words from the list the next time it is played.
    if (word.size() > WordRules::maxLetters) {
        showNotice(Notice::TooLong);
        return false;
    }
    if (_isInArray(WordRules::foldCase(word), *storedList()) >= 0) {
        showNotice(Notice::Vorhanden);
        return false;
    }
    return true;
}

TextList WordInputScreen::storedList() const
{
    // Changed in place, so the selection that shares the list shows the change too.
    const TextList stored = store().read(m_selectedListKey).list();
    return stored ? stored : makeTextList();
}

void WordInputScreen::storeList(const TextList &list)
{
    store().write(m_selectedListKey, list);
    // A list made here, or one the selection no longer shares: the pair holds one list again.
    if (store().read(StoreKey::editSelectedList).list() != list)
        store().write(StoreKey::editSelectedList, list);
    store().requestSave();
}

#include "views/editor/WordInputScreen.h"

#include "models/GameKeys.h"
#include "models/Models.h"
#include "rules/WordRules.h"
#include "views/ScreenNames.h"

WordInputScreen::WordInputScreen(Services &services, const QVariant &dataValue)
    : InputScreen(services, dataValue, allowedCharacters)
{
}

void WordInputScreen::setUp()
{
    m_selectedListKey = models().editorSelection.storedKey();
    // Said at once, before anything is typed in vain.
    if (!GameKeys::isWordListKey(m_selectedListKey))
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

QString WordInputScreen::markerWordNotice()
{
    return QStringLiteral("Ordet «%1» kan ikke brukes, fordi spillet bruker det selv.").arg(WordRules::usedWordsMarker);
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
    case Notice::MarkerWord:
        return markerWordNotice();
    default:
        return {};
    }
}

bool WordInputScreen::acceptsWord(const QString &word)
{
    if (word.isEmpty())
        return false;
    // No key, or one that holds something other than a word list: nothing may be written.
    if (!GameKeys::isWordListKey(m_selectedListKey)) {
        showNotice(Notice::NoWordList);
        return false;
    }
    // The game screens never deal longer words.
    if (word.size() > WordRules::maxLetters) {
        showNotice(Notice::TooLong);
        return false;
    }
    // It marks the used-word list, so as a word it could never be dealt.
    if (WordRules::foldCase(word) == WordRules::usedWordsMarker) {
        showNotice(Notice::MarkerWord);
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
    const TextList stored = models().wordLists.words(m_selectedListKey);
    return stored ? stored : makeTextList();
}

bool WordInputScreen::hasRoomForList(const TextList &changed)
{
    return noticeUnlessRoom(models().editorSelection.hasRoomFor(changed));
}

void WordInputScreen::storeList(const TextList &list)
{
    models().editorSelection.storeWords(list);
}

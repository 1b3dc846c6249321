#pragma once

#include "rules/WordRules.h"
#include "store/PropertyStore.h"
#include "views/editor/InputScreen.h"

// What the new-word and edit-word screens share: the category selected in the
// editor, the word's letters and limit, and the save of the changed list.
class WordInputScreen : public InputScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Word screens are built by the navigator")
public:
    // The letters of the round screen's keyboard; a word takes no space.
    static inline const QString &allowedCharacters = WordRules::letterClass;

    void setUp() override;

    QString inputName() const override;
    bool wordInput() const override { return true; }

    // The store key of the selected list, as the editor wrote it.
    QString selectedListKey() const { return m_selectedListKey; }

    static QString vorhandenNotice();
    static QString tooLongNotice();
    static QString noWordListNotice();
    static QString markerWordNotice();

protected:
    WordInputScreen(Services &services, const QVariant &dataValue);

    QString returnScreen() const override;
    QString vorhandenText() const override { return vorhandenNotice(); }
    QString noticeTextFor(Notice notice) const override;

    // The checks before a save, in order: a text was typed, the selection can take
    // words, the word fits the board, and it is not in the list yet. False when the
    // word cannot be saved, with the notice that says why.
    bool acceptsWord(const QString &word);
    // The selected list as it is stored now; an empty one when the key holds no list.
    TextList storedList() const;
    // Whether the store has room for the selected list changed so (a copy: the stored list
    // changes in place only once it fits); the notice says so where it has not.
    bool hasRoomForList(const TextList &changed);
    // Writes the changed list under its key, and as the selection, which shares it;
    // then saves the store.
    void storeList(const TextList &list);

private:
    QString m_selectedListKey;
};

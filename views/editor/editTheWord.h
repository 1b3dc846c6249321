#pragma once

#include "views/editor/WordInputScreen.h"

// Changes one word of the category selected in the editor: the tapped word stands
// ready in the input, and the new word takes its place in the list.
class editTheWord : public WordInputScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditTheWord)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Redigere ord")
public:
    editTheWord(Services &services, const QVariant &dataValue);

    void setUp() override;

    // The save action: the new word in the old word's place.
    Q_INVOKABLE void editWord();
    // The index of the first entry of the stored list equal to the text, case kept, or -1.
    int findInArray(const QString &text) const;

    QString oldGermanWord() const { return m_oldGermanWord; }

    // The word of a word-list entry handed over as the data value: the entry's
    // `deutsch` field, or the word itself when it comes as a text.
    static QString deutschOf(const QVariant &entry);

protected:
    void save() override { editWord(); }

private:
    // The selected key holds a list, and the old word is not in it.
    bool isGoneFromTheList() const;

    QString m_oldGermanWord;
};

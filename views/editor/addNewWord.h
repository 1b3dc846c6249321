#pragma once

#include "views/editor/WordInputScreen.h"

// Adds one word to the category selected in the editor, built-in or own, at the
// end of its list; the word list is shown again after the save.
class addNewWord : public WordInputScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AddNewWord)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Legg ord")
public:
    addNewWord(Services &services, const QVariant &dataValue);

    // The save action: the typed word, as typed, at the end of the selected list.
    Q_INVOKABLE void addWord();

protected:
    void save() override { addWord(); }
};

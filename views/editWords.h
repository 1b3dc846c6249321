#pragma once

#include "ListScreenLayout.h"
#include "WordList.h"
#include "app/Screen.h"

// The word list of the category selected in the editor: a row for adding a word,
// then the words as stored. A word tapped opens the edit-word screen on top.
class editWords : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditWords)
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(WordListModel *myList READ myList CONSTANT)
    Q_PROPERTY(ListScreenLayout layout READ layout NOTIFY layoutChanged)
public:
    editWords(Services &services, const QVariant &dataValue);

    void setUp() override;
    bool backKeyPressed() override;

    // Reads the selection and builds the rows.
    void controllHomeButton_creationCompleteHandler();
    bool view1_backKeyPressedHandler();

    Q_INVOKABLE void myList_changeHandler(int row);
    Q_INVOKABLE void backHanlder();

    WordListModel *myList() { return &m_list; }
    ListScreenLayout layout() const { return m_layout; }
    // The store key of the list shown; empty when the selection names no category's list.
    QString kategorieName() const { return m_kategorieName; }

    // The selected list's key as the store holds it, when it names a category's words.
    static QString selectedListKey(const PropertyStore &store);

protected:
    void layOut() override;

private:
    WordListModel m_list;
    ListScreenLayout m_layout;
    QString m_kategorieName;
};

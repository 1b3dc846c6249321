#pragma once

#include "views/editor/ListScreen.h"
#include "views/editor/WordList.h"

// The word list of the category selected in the editor: a row for adding a word,
// then the words as stored. A word tapped opens the edit-word screen on top.
class editWords : public ListScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditWords)
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(WordListModel *myList READ myList CONSTANT)
    // The list as a screen reader names it: by its category, "Ord i Dyr".
    Q_PROPERTY(QString listName READ listName CONSTANT)
public:
    editWords(Services &services, const QVariant &dataValue);

    // Reads the selection and builds the rows.
    void controllHomeButton_creationCompleteHandler() override;

    Q_INVOKABLE void myList_changeHandler(int row);

    WordListModel *myList() { return &m_list; }
    // The store key of the list shown; empty when the selection names no category's list.
    QString kategorieName() const { return m_kategorieName; }
    QString listName() const;
    QString title() const override;

protected:
    int rowOfSaved(const QString &title) const override;

private:
    WordListModel m_list;
    QString m_kategorieName;
};

#pragma once

#include "views/editor/ListScreen.h"
#include "views/editor/WordList.h"

#include <QUrl>

// The word list of the category selected in the editor: a row for adding a word,
// then the words as stored. A word tapped opens the edit-word screen on top.
class editWords : public ListScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditWords)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Ord")
    Q_PROPERTY(WordListModel *myList READ myList CONSTANT)
    // The list as a screen reader names it: by its category, "Ord i Dyr".
    Q_PROPERTY(QString listName READ listName CONSTANT)
    // Where the export's dialog proposes to save the list: the documents folder, with a
    // file named after the category.
    Q_PROPERTY(QUrl exportFile READ exportFile CONSTANT)

public:
    editWords(Services &services, const QVariant &dataValue);

    // Reads the selection and builds the rows.
    void controllHomeButton_creationCompleteHandler() override;

    Q_INVOKABLE void myList_changeHandler(int row);
    // The action bar's export: the look opens the dialog that asks where the file goes.
    Q_INVOKABLE void exportButton_clickHandler();
    // The dialog's answer: the file to write, or none.
    Q_INVOKABLE void exportDialog_acceptedHandler(const QUrl &file);
    Q_INVOKABLE void exportDialog_rejectedHandler();
    bool showsDialog() const override { return m_exporting || showsNotice(); }

    WordListModel *myList() { return &m_list; }
    // The store key of the list shown; empty when the selection names no category's list.
    QString kategorieName() const { return m_kategorieName; }
    QString listName() const;
    // The category's name as the lists show it ("Dyr"); empty without a list.
    QString categoryName() const;
    QUrl exportFile() const;

signals:
    void exportWanted();

protected:
    int rowOfSaved(const QString &title) const override;

private:
    void setExporting(bool exporting);

    WordListModel m_list;
    QString m_kategorieName;
    bool m_exporting = false;
};

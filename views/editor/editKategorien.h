#pragma once

#include "views/editor/ListScreen.h"
#include "views/shared/CategoryList.h"

// The category editor list: the categories of the chooser and, last, a row for
// making a new one. A category tapped is selected for editing (its list key and its
// list, shared, in the store) and its word list opens on top of this screen.
class editKategorien : public ListScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditKategorien)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Kategorier")
    Q_PROPERTY(CategoryListModel *myList READ myList CONSTANT)
public:
    editKategorien(Services &services, const QVariant &dataValue);

    void controllHomeButton_creationCompleteHandler() override;

    Q_INVOKABLE void myList_changeHandler(int row);
    // The action bar's import: a word list from a file becomes a category.
    Q_INVOKABLE void importButton_clickHandler();

    CategoryListModel *myList() { return &m_list; }

    // The notice for an own category whose name is one of the game's keys: it has no list to edit.
    static QString reservedNameNotice(const QString &category);

protected:
    int rowOfSaved(const QString &title) const override;

private:
    CategoryListModel m_list;
};

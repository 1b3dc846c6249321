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
    Q_PROPERTY(CategoryListModel *myList READ myList CONSTANT)
    // What the player is told instead of a word list that cannot open; empty when nothing.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
public:
    editKategorien(Services &services, const QVariant &dataValue);

    void controllHomeButton_creationCompleteHandler() override;
    // The device's back key: closes an open notice, else does what the back button does.
    bool view1_backKeyPressedHandler() override;
    bool showsDialog() const override { return !m_notice.isEmpty(); }
    QString title() const override;

    Q_INVOKABLE void myList_changeHandler(int row);
    Q_INVOKABLE void dismissNotice();
    // The action bar's import: a word list from a file becomes a category.
    Q_INVOKABLE void importButton_clickHandler();

    CategoryListModel *myList() { return &m_list; }
    QString notice() const { return m_notice; }

    // The notice for an own category whose name is one of the game's keys: it has no list to edit.
    static QString reservedNameNotice(const QString &category);

signals:
    void noticeChanged();

protected:
    int rowOfSaved(const QString &title) const override;

private:
    void setNotice(const QString &notice);

    CategoryListModel m_list;
    QString m_notice;
};

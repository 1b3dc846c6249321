#pragma once

#include "framework/Screen.h"
#include "views/shared/CategoryList.h"
#include "views/shared/ListScreenLayout.h"

// The category chooser: the ten built-in categories and the player's own, each
// row opening its game screen on top. The only screen that asks for a rating.
class chooseGame : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChooseGame)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Selecteer een categorie")
    Q_PROPERTY(CategoryListModel *myList READ myList CONSTANT)
    // Laid out as the editor's lists are, by the same row rule.
    Q_PROPERTY(ListScreenLayout layout READ layout NOTIFY layoutChanged)
public:
    chooseGame(Services &services, const QVariant &dataValue);

    void setUp() override;
    QString backTarget() const override;

    void addOwnCategories();
    void checkRate();

    Q_INVOKABLE void myList_changeHandler(int row);

    CategoryListModel *myList() { return &m_list; }
    ListScreenLayout layout() const { return m_layout; }

    // What the player is told in the notice instead of a game that cannot start.
    static QString nothingToPlayNotice(const QString &category);

    // The notice for an own category whose name is one of the game's keys.

    static QString reservedNameNotice(const QString &category);

protected:
    void layOut() override;

private:
    bool canBeDealt(const CategoryListEntry &entry) const;

    CategoryListModel m_list;
    ListScreenLayout m_layout;
};

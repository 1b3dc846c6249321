#pragma once

#include "framework/Screen.h"
#include "views/shared/ListScreenLayout.h"

// What the editor's two list screens share: the list laid out by ListScreenLayout,
// the rows built each time the screen is set up, and the way back: the back button
// replaces the screen by the one above it in the editor, and the device's back key
// does what the back button does unless the screen has something to close first.
class ListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("List screens are built by the navigator")
    Q_PROPERTY(ListScreenLayout layout READ layout NOTIFY layoutChanged)
public:
    void setUp() override;
    bool backKeyPressed() override;

    // Builds the rows from the store.
    virtual void controllHomeButton_creationCompleteHandler() = 0;
    // The device's back key; true: the screen has handled it.
    virtual bool view1_backKeyPressedHandler();

    // The action bar's back button: back, writing nothing.
    Q_INVOKABLE void backHanlder();

    ListScreenLayout layout() const { return m_layout; }
    QString backTarget() const override { return m_backTo; }
    bool backKeyFollowsBackButton() const override { return true; }

protected:
    // backTo: the screen that back shows instead of this one; rowHeight: its rows'
    // height in design units (ListScreenLayout::twoLineRow or oneLineRow).
    ListScreen(Services &services, const QVariant &dataValue, QString backTo,
               qreal rowHeight = ListScreenLayout::twoLineRow);

    void layOut() override;

private:
    QString m_backTo;
    qreal m_rowHeight;
    ListScreenLayout m_layout;
};

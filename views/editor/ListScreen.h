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
    // The row that a save on the screen above made or changed, which has the focus as the
    // screen comes; -1 when the screen comes otherwise.
    Q_PROPERTY(int savedRow READ savedRow CONSTANT)
    // The save confirmed to a screen reader: "Lagret: Ugle"; empty without one.
    Q_PROPERTY(QString savedNotice READ savedNotice CONSTANT)
public:
    void setUp() override;

    // Builds the rows from the store.
    virtual void controllHomeButton_creationCompleteHandler() = 0;

    ListScreenLayout layout() const { return m_layout; }
    int savedRow() const { return m_savedRow; }
    QString savedNotice() const;
    QString backTarget() const override { return m_backTo; }
    bool backKeyFollowsBackButton() const override { return true; }

protected:
    // backTo: the screen that back shows instead of this one; rowHeight: its rows'
    // height in design units (ListScreenLayout::twoLineRow or oneLineRow).
    ListScreen(Services &services, const QVariant &dataValue, QString backTo,
               qreal rowHeight = ListScreenLayout::twoLineRow);

    void layOut() override;
    // The last row of a stored entry that shows this title; -1 when none does.
    virtual int rowOfSaved(const QString &title) const = 0;

private:
    QString m_backTo;
    QString m_saved;
    int m_savedRow = -1;
    qreal m_rowHeight;
    ListScreenLayout m_layout;
};

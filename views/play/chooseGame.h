#pragma once

#include "framework/Screen.h"
#include "views/shared/CategoryList.h"

// Where the chooser's list goes: its unit for the rows and its margins, in pixels.
struct ChooseGameLayout
{
    Q_GADGET
    QML_VALUE_TYPE(chooseGameLayout)
    // The rows' unit: the scale factor, but never so large that a row (200 units)
    // takes more than an eighth of the screen's height, so that a tablet or a turned
    // screen shows more rows rather than bigger ones.
    Q_PROPERTY(qreal rowScale MEMBER rowScale CONSTANT)
    Q_PROPERTY(qreal bottomMargin MEMBER bottomMargin CONSTANT)
    Q_PROPERTY(qreal listTopMargin MEMBER listTopMargin CONSTANT)
public:
    static ChooseGameLayout forScreen(const ScreenMetrics &metrics);

    qreal _scaleFactor = 1;
    qreal rowScale = 1;
    qreal bottomMargin = 20;
    qreal listTopMargin = 12;

    friend bool operator==(const ChooseGameLayout &, const ChooseGameLayout &) = default;
};

// The category chooser: the ten built-in categories and the player's own, each
// row opening its game screen on top. The only screen that asks for a rating.
class chooseGame : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChooseGame)
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(CategoryListModel *myList READ myList CONSTANT)
    Q_PROPERTY(ChooseGameLayout layout READ layout NOTIFY layoutChanged)
    // What the player is told instead of a game that cannot start; empty when nothing.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
public:
    chooseGame(Services &services, const QVariant &dataValue);

    void setUp() override;
    bool backKeyPressed() override;

    void addOwnCategories();
    void checkRate();

    Q_INVOKABLE void myList_changeHandler(int row);
    Q_INVOKABLE void backButton_clickHandler();
    Q_INVOKABLE void dismissNotice();

    CategoryListModel *myList() { return &m_list; }
    ChooseGameLayout layout() const { return m_layout; }
    QString notice() const { return m_notice; }

    static QString nothingToPlayNotice(const QString &category);

    // The notice for an own category whose name is one of the game's keys.

    static QString reservedNameNotice(const QString &category);

signals:
    void noticeChanged();

protected:
    void layOut() override;

private:
    void setNotice(const QString &notice);
    bool canBeDealt(const CategoryListEntry &entry) const;

    CategoryListModel m_list;
    ChooseGameLayout m_layout;
    QString m_notice;
};

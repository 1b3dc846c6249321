#pragma once

#include "views/shared/ListModel.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PropertyStore;
struct BuiltInCategory;

// One row of a category list: what the row shows, and which category it stands for.
struct CategoryListEntry
{
    // NewCategory is the editor's last row, which makes a category instead of naming one.
    enum class Kind { BuiltIn, Own, NewCategory };

    Kind kind = Kind::BuiltIn;
    // The built-in category's key, or the own category's name: the game screen's data value.
    QString category;
    QString picture;           // icon base name under assets/icons
    QString highscoreName;     // the row's title
    QString highscoreNameDesc; // the row's second line

    static CategoryListEntry builtIn(const BuiltInCategory &category);
    static CategoryListEntry own(const QString &name);
    static CategoryListEntry newCategory();

    bool isOwn() const { return kind == Kind::Own; }
    // The store key of the category's word list; empty for a row that names no
    // category and for an own category whose name is one of the game's keys.
    QString wordListKey() const;
};

// The ten built-in categories in table order, then every own category in the order made.
QList<CategoryListEntry> categoryListEntries(const PropertyStore &store);

// The rows of a category list as the look draws them: "picture", "highscoreName",
// "highscoreNameDesc" and "isOwn".
#ifndef Q_MOC_RUN
class CategoryListModel : public ListModel<CategoryListEntry>
#else
class CategoryListModel : public EntryListModel // for moc: see ListModel.h
#endif
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by a list screen")
public:
    explicit CategoryListModel(QObject *parent = nullptr);
};

#pragma once

#include "views/play/ListGameScreen.h"

// The game on a category the player made; its data value is the category's name,
// which is also the key its word list is stored under.
class ownCategoryView : public ListGameScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OwnCategoryView)
    QML_UNCREATABLE("Built by the navigator")
public:
    using ListGameScreen::ListGameScreen;

    // The heading for an own category's name: the name itself, but for six names
    // that read as a built-in category's key.
    static QString headingFor(const QString &name);

protected:
    QString wordListKey() const override;
    QString keySuffix() const override;
    QString heading() const override;
};

#pragma once

#include "views/play/ListGameScreen.h"

// The game on a built-in category; its data value is the category key ("Tiere").
class gameView : public ListGameScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameView)
    QML_UNCREATABLE("Built by the navigator")
public:
    using ListGameScreen::ListGameScreen;

protected:
    QString wordListKey() const override;
    QString keySuffix() const override;
    QString heading() const override;
};

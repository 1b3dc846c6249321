#pragma once

#include "framework/Platform.h"
#include "rules/RandomSource.h"

#include <QObject>
#include <QSoundEffect>

class QtRandomSource final : public RandomSource
{
public:
    double next() override;
};

class DesktopBrowserOpener final : public BrowserOpener
{
public:
    void open(const QUrl &address) override;
};

// Owned by the application, so a sound outlives the screen that started it.
class QtSoundPlayer final : public SoundPlayer
{
public:
    QtSoundPlayer();
    void play(GameSound sound) override;

private:
    QSoundEffect m_win;
    QSoundEffect m_lose;
};

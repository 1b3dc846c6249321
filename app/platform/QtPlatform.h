#pragma once

#include "framework/Platform.h"
#include "rules/RandomSource.h"

#include <memory>

class QSoundEffect;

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
    ~QtSoundPlayer() override;
    // Reaches the sound server and loads both sounds. Made once the first screen shows, so
    // the start does not wait for the server and the first sound does not wait at all;
    // play() does it on the spot when it has not been done.
    void prepare();
    void play(GameSound sound) override;

private:
    std::unique_ptr<QSoundEffect> m_win;
    std::unique_ptr<QSoundEffect> m_lose;
};

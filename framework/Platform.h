#pragma once

#include <QString>
#include <QUrl>

// Small seams between the game and the device, each with one production class,
// so that every rule that touches them runs in a test without the device.

enum class GameSound { Win, Lose };

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Plays once from the start; a sound that has started plays to its end.
    virtual void play(GameSound sound) = 0;
};

class BrowserOpener
{
public:
    virtual ~BrowserOpener() = default;
    // Asks the system browser to open the address; no result is awaited.
    virtual void open(const QUrl &address) = 0;
};

class KeepAwake
{
public:
    virtual ~KeepAwake() = default;
    // While on, the screen does not dim or lock.
    virtual void setKeepAwake(bool on) = 0;
};

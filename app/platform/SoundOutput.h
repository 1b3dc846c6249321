#pragma once

#include "framework/Platform.h"

#include <QtPlugin>

#include <memory>

// The game's two sounds as Qt Multimedia plays them, from a plugin of their own
// (MultimediaSounds). The program loads it once its first frame is out, so that a start
// does not map and link Qt Multimedia, the sound server's client and the audio codecs
// before it shows; on Android it is built in.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(GameSound sound) = 0;
};

class SoundOutputFactory
{
public:
    virtual ~SoundOutputFactory() = default;
    // Reaches the sound server and loads both sounds; returns once both are ready to play (or
    // have failed). Called on a thread of the player's own, which may wait here for ever.
    virtual std::unique_ptr<SoundOutput> makeSoundOutput() = 0;
};

#define SoundOutputFactory_iid "no.quibbet.game.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(SoundOutputFactory, SoundOutputFactory_iid)

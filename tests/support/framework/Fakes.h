#pragma once

#include "ScriptedRandom.h"
#include "framework/Platform.h"

#include <QList>
#include <QUrl>

// The devices a screen reaches, each recording what it was asked to do (and, from
// ScriptedRandom.h, the chance a test lines up).
class RecordingSounds final : public SoundPlayer
{
public:
    QList<GameSound> played;
    void play(GameSound sound) override { played.append(sound); }
};

class RecordingBrowser final : public BrowserOpener
{
public:
    QList<QUrl> opened;
    void open(const QUrl &address) override { opened.append(address); }
};

class RecordingKeepAwake final : public KeepAwake
{
public:
    bool on = false;
    QList<bool> calls;
    void setKeepAwake(bool value) override
    {
        on = value;
        calls.append(value);
    }
};

/*
 * These fakes reach no device: the random source replays the draws a test has queued, while the
 * others log their calls in order for the test to read back.
 */
#pragma once

#include "framework/Platform.h"
#include "rules/RandomSource.h"

#include <QList>
#include <QUrl>

#include <deque>

// Draws the numbers a test lines up, then a fixed fallback.
class ScriptedRandom final : public RandomSource
{
public:
    std::deque<double> upcoming;
    double fallback = 0.5;
    double next() override
    {
        // An empty deque has no front to read, so this comes first: with only 0.2 queued, three
        // draws give 0.2, 0.5, 0.5.
        if (upcoming.empty())
            return fallback;
        const double r = upcoming.front();
        upcoming.pop_front();
        return r;
    }
};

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

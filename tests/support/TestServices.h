#pragma once

#include "Fakes.h"
#include "ManualScheduler.h"
#include "app/RatingPrompt.h"
#include "app/ScreenMetrics.h"
#include "app/ScreenNavigator.h"
#include "app/Services.h"
#include "store/PropertyStore.h"

#include <QSizeF>
#include <QTemporaryDir>
#include <QUrl>

// Everything a screen reaches, wired once: a real store file in a temporary folder,
// a rating prompt beside it, a hand-driven clock, scripted chance, recording sounds
// and browser, and a navigator that hands these services to every screen it builds.
struct TestServices
{
    // An unsupported rating prompt has no store page to send the player to.
    explicit TestServices(bool ratingSupported = true, QSizeF size = {1080, 1920})
        : store(dir.filePath(QStringLiteral("store.json"))),
          rating(dir.filePath(QStringLiteral("rating.json")),
                 ratingSupported ? QUrl(QStringLiteral("https://example.org/quibbet")) : QUrl(), browser),
          metrics(size.width(), size.height(), 160),
          services{store, navigator, scheduler, random, sounds, browser, rating, metrics}
    {
        navigator.setServices(&services);
    }
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;

    QTemporaryDir dir;
    PropertyStore store;
    ManualScheduler scheduler;
    ScriptedRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    RatingPrompt rating;
    ScreenMetrics metrics;
    ScreenNavigator navigator;
    Services services;
};

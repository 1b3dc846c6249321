#pragma once

#include "Fakes.h"
#include "ManualScheduler.h"
#include "framework/RatingPrompt.h"
#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "framework/Services.h"
#include "models/Models.h"
#include "store/PropertyStore.h"

#include <QFile>
#include <QSizeF>
#include <QTemporaryDir>
#include <QUrl>

// Everything a screen reaches, wired once: a real store file in a temporary folder,
// a rating prompt beside it, a hand-driven clock, scripted chance, recording sounds
// and browser, and a navigator that hands these services to every screen it builds.
struct TestServices
{
    // An unsupported rating prompt has no store page to send the player to. Given its
    // bytes, the store starts from a file that holds them.
    explicit TestServices(bool ratingSupported = true, QSizeF size = {1080, 1920},
                          const QByteArray *storeFile = nullptr)
        : store(storeFilePath(dir, storeFile)),
          models(store),
          rating(dir.filePath(QStringLiteral("rating.json")),
                 ratingSupported ? QUrl(QStringLiteral("https://example.org/quibbet")) : QUrl(), browser),
          metrics(size.width(), size.height(), 160),
          services{store, navigator, scheduler, random, sounds, browser, rating, metrics, models}
    {
        navigator.setServices(&services);
    }
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;

    // The store's path in the folder, with the file written first when its bytes are given.
    static QString storeFilePath(const QTemporaryDir &folder, const QByteArray *contents)
    {
        const QString path = folder.filePath(QStringLiteral("store.json"));
        if (contents) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(*contents);
        }
        return path;
    }

    QTemporaryDir dir;
    PropertyStore store;
    Models models;
    ManualScheduler scheduler;
    ScriptedRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    RatingPrompt rating;
    ScreenMetrics metrics;
    ScreenNavigator navigator;
    Services services;
};

/*
 * Wires the store, rating prompt and navigator to the test's fakes, and opens screens
 * synchronously so that a test can look at one straight after asking for it.
 */
#include "ScreenHarness.h"

ScreenHarness::ScreenHarness(bool ratingSupported, QSizeF size)
    : store(dir.filePath(QStringLiteral("store.json"))),
      rating(dir.filePath(QStringLiteral("rating.json")),
             ratingSupported ? QUrl(QStringLiteral("https://example.org/quibbet")) : QUrl(), browser),
      metrics(size.width(), size.height(), 160),
      services{store, navigator, scheduler, random, sounds, browser, rating, metrics}
{
    // services is built from navigator, so the navigator can take its address only once both
    // exist.
    navigator.setServices(&services);
}

void ScreenHarness::registerProbes(const QStringList &names)
{
    for (const QString &name : names)
        registerScreen<ProbeScreen>(name);
}

Screen *ScreenHarness::open(const QString &name, const QVariant &data)
{
    navigator.push(name, data);
    navigator.processPending();
    return navigator.currentScreen();
}

QVariant ScreenHarness::topData() const
{
    // With no screen open this gives an invalid QVariant.
    return navigator.currentScreen() ? navigator.currentScreen()->dataValue() : QVariant();
}

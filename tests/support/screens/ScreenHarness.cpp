/*
 * Runs navigation at once, so tests need no event loop.
 */
#include "ScreenHarness.h"

void ScreenHarness::registerProbes(const QStringList &names)
{
    for (const QString &name : names)
        registerScreen<ProbeScreen>(name);
}

Screen *ScreenHarness::open(const QString &name, const QVariant &data)
{
    navigator.push(name, data);
    // The push only waits in the navigator until this call.
    navigator.processPending();
    return navigator.currentScreen();
}

QVariant ScreenHarness::topData() const
{
    // With no screen up, an invalid QVariant.
    return navigator.currentScreen() ? navigator.currentScreen()->dataValue() : QVariant();
}

#pragma once

#include "ProbeScreen.h"
#include "TestServices.h"

// Screens without a window: a real store file in a temporary folder, a rating
// prompt beside it, a hand-driven clock, and a navigator on which the screen under
// test and probes for its neighbours are registered.
class ScreenHarness : public TestServices
{
public:
    using TestServices::TestServices;

    template<typename ScreenClass>
    void registerScreen(const QString &name)
    {
        navigator.registerScreen<ScreenClass>(name, QUrl());
    }
    void registerProbes(const QStringList &names);

    // Pushes the screen and carries the push out; the screen now on top.
    Screen *open(const QString &name, const QVariant &data = {});
    template<typename ScreenClass>
    ScreenClass *openAs(const QString &name, const QVariant &data = {})
    {
        return qobject_cast<ScreenClass *>(open(name, data));
    }
    // Carries out what the last handler asked of the navigator.
    void settle() { navigator.processPending(); }

    QStringList stack() const { return navigator.stackNames(); }
    QVariant topData() const;
};

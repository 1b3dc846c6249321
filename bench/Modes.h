#pragma once

#include <QString>

class QQuickWindow;

// The measurements every benchmark program offers on its first window, the floor's included.
namespace Modes {

// The mode named on the command line ("--mode NAME"), empty when none.
QString requested(int argc, char **argv);
// A number given on the command line ("--NAME VALUE"), or the fallback.
double option(int argc, char **argv, const char *name, double fallback);

// Runs a mode that needs nothing but the shown window: "startup", "memory" or "idle".
// Returns the exit code, or -1 when the mode is not one of these.
int runCommon(const QString &mode, QQuickWindow *window, double idleSeconds);

} // namespace Modes

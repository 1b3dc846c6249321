#pragma once

#include <chrono>
#include <functional>

class QQuickWindow;
class Scheduler;

// Runs `step` once on this thread, queued after the window's first presented frame, so the
// start-up work the first screen does not draw with never holds that frame up. A window that
// is never exposed (started minimised, on another workspace) draws nothing: then the step
// runs `latest` after this call. It goes with the window when the window goes first.
void afterFirstFrame(QQuickWindow &window, Scheduler &scheduler, std::chrono::milliseconds latest,
                     std::function<void()> step);

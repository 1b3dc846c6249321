#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class QQuickWindow;

// What the benchmark programs measure in their own process: the window's frames, memory and CPU time.
namespace Probe {

using Clock = std::chrono::steady_clock;

// Nanoseconds on the monotonic clock, which the runner also reads when it starts a program.
std::int64_t monotonicNs();
// Milliseconds since the runner started this process (QUIBBET_BENCH_T0), or -1 when not started by it.
double msSinceLaunch();
// Resident memory now and at its peak (/proc/self/status), in KiB.
long residentKiB();
long peakResidentKiB();
// CPU time of the whole process (every thread), in seconds.
double cpuSeconds();

// Prints one figure for the runner: "RESULT name value".
void result(const QString &name, double value);

// Pumps the event loop until done() or the timeout; false on timeout.
bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);
// Pumps the event loop for a while.
void pump(std::chrono::milliseconds duration);

// The window's frames: each frame's moments, taken on whichever thread Qt draws on.
class FrameClock : public QObject
{
public:
    struct Frame
    {
        std::int64_t animated = 0; // afterAnimating: the GUI thread starts the frame (polish follows)
        std::int64_t syncStart = 0;
        std::int64_t rendered = 0; // afterRendering: the scene is drawn, the swap follows
        std::int64_t swapped = 0;
    };

    explicit FrameClock(QQuickWindow *window);

    int swapCount() const { return m_swaps.load(); }
    // The first frame whose synchronisation began at or after `since` (ns), once it is swapped; a
    // frame swapped without a synchronisation counts when it was swapped after `handled`.
    bool frameAfter(std::int64_t since, std::int64_t handled, Frame *out) const;
    // Waits until no frame was swapped for `quiet`, at most `timeout`.
    bool waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    std::int64_t lastSwap() const { return m_lastSwap.load(); }

private:
    mutable std::mutex m_mutex;
    std::vector<Frame> m_frames; // the most recent ones
    Frame m_current;
    std::atomic<std::int64_t> m_lastAnimated{0};
    std::atomic<std::int64_t> m_lastSwap{0};
    std::atomic<int> m_swaps{0};
};

} // namespace Probe

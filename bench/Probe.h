#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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
// What the render thread writes lives as long as any connection that writes it, so a
// frame swapped while this clock is being destroyed never writes into freed memory.
class FrameClock : public QObject
{
public:
    struct Frame
    {
        std::int64_t animated = 0;   // afterAnimating: the GUI thread starts the frame (polish follows)
        std::int64_t syncStart = -1; // -1: drawn without a synchronisation, so it shows no new state
        std::int64_t rendered = -1;  // afterRendering: the scene is drawn, the swap follows
        std::int64_t swapped = 0;
    };

    explicit FrameClock(QQuickWindow *window);

    int swapCount() const;
    // Frames swapped so far that had no synchronisation (the threaded render loop can repaint without one).
    int unsyncedCount() const;
    // The first frame whose synchronisation began at or after `since` (ns), once it is swapped.
    // Only the GUI thread starts a synchronisation and it waits while one runs, so what it changes
    // right after `since` reaches no frame synchronised earlier, and reaches this one.
    bool frameSyncedAfter(std::int64_t since, Frame *out) const;
    // Waits until no frame was swapped for `quiet`, at most `timeout`.
    bool waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    std::int64_t lastSwap() const;

private:
    struct State
    {
        std::mutex mutex;
        std::vector<Frame> frames; // the most recent ones
        Frame current;
        std::atomic<std::int64_t> lastAnimated{0};
        std::atomic<std::int64_t> lastSwap{0};
        std::atomic<int> swaps{0};
        std::atomic<int> unsynced{0};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Probe

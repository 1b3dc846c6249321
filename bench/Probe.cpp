/*
 * Takes the benchmark's figures from inside the running process: time, memory, CPU and the
 * window's frames. waitUntil() and pump() keep the Qt event loop turning while a measurement
 * waits. FrameClock listens to the window's render signals, assembles one Frame from them and
 * files it at the swap. Its state is shared with the render thread, so the frame records sit
 * behind a mutex while the counters are atomics that can be read without it.
 */
#include "Probe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace Probe {

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double msSinceLaunch()
{
    bool ok = false;
    const qint64 t0 = qEnvironmentVariable("QUIBBET_BENCH_T0").toLongLong(&ok);
    // The variable holds nanoseconds on the same clock: a start at 1,000,000,000 read at
    // 1,250,000,000 gives 250 ms. Unset or unreadable text clears ok and gives -1.
    return ok ? double(monotonicNs() - t0) / 1e6 : -1.0;
}

namespace {
long statusKiB(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match, not just its beginning. A line such as "VmRSS:
    // 1234 kB" is cut after the colon, trimmed to "1234 kB" and split, giving 1234.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}
} // namespace

long residentKiB()
{
    return statusKiB("VmRSS");
}
long peakResidentKiB()
{
    return statusKiB("VmHWM");
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time together; 1.7 s and 0.5 s give 1 + 1,200,000 / 1e6 = 2.2.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void result(const QString &name, double value)
{
    std::printf("RESULT %s %.4f\n", qPrintable(name), value);
    // Output to a pipe is buffered, so without the flush a figure could sit unsent while the
    // program runs on.
    std::fflush(stdout);
}

bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    if (done())
        return true;
    // The event loop runs as in the game; the condition is looked at every millisecond.
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    const auto end = Clock::now() + timeout;
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The condition is tested before the deadline, so one met just as time runs out still
        // counts as met.
        if (done()) {
            met = true;
            loop.quit();
        } else if (Clock::now() >= end) {
            loop.quit();
        }
    });
    poll.start(1);
    loop.exec();
    // Qt can hold back a deleteLater() from a nested loop; asking for that event type by name
    // delivers those posted at the caller's own level. The early return above skips this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return met;
}

void pump(std::chrono::milliseconds duration)
{
    // Nothing but the event loop, so an idle measurement counts only the program's own work.
    QEventLoop loop;
    // A precise timer, as Qt's default coarse one may be off by 5 percent, or 500 ms in 10 s.
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

FrameClock::FrameClock(QQuickWindow *window)
{
    // Direct connections: with the threaded render loop these come on the render thread. Each
    // holds the state, so one still running as this clock goes keeps it alive.
    const std::shared_ptr<State> state = m_state;
    // Kept apart from the current frame: with the threaded loop the GUI thread can begin the next
    // frame while the render thread still draws this one, whose record it would overwrite. The
    // synchronisation copies it in.
    connect(
        window, &QQuickWindow::afterAnimating, this, [state] { state->lastAnimated = monotonicNs(); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [state] {
            std::lock_guard lock(state->mutex);
            // Starts afresh, so moments from a frame that was synchronised but never swapped do
            // not leak into this one.
            state->current = Frame{};
            state->current.syncStart = monotonicNs();
            state->current.animated = state->lastAnimated.load();
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::afterRendering, this,
        [state] {
            std::lock_guard lock(state->mutex);
            state->current.rendered = monotonicNs();
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [state] {
            const std::int64_t now = monotonicNs();
            std::lock_guard lock(state->mutex);
            Frame &frame = state->current;
            frame.swapped = now;
            // Still -1 when no synchronisation came since the last swap: a repaint of the old
            // state.
            if (frame.syncStart < 0)
                ++state->unsynced;
            // Room is made before adding, so at most 64 frames are kept, oldest first.
            if (state->frames.size() >= 64)
                state->frames.erase(state->frames.begin());
            state->frames.push_back(frame);
            // The next frame is known by its own signals; one that skips the synchronisation has none of these.
            frame = Frame{};
            // The default is 0, which could pass for a time; -1 marks that no animation step
            // belongs to the frame.
            frame.animated = -1;
            state->lastSwap = now;
            ++state->swaps;
        },
        Qt::DirectConnection);
}

int FrameClock::swapCount() const
{
    return m_state->swaps.load();
}

int FrameClock::unsyncedCount() const
{
    return m_state->unsynced.load();
}

std::int64_t FrameClock::lastSwap() const
{
    return m_state->lastSwap.load();
}

// Searches from the oldest kept frame: with synchronisations at 100, -1 and 200, a since of 150
// finds the last. Unsynchronised frames never match a since of 0 or more. On false, out is left
// untouched, and a frame pushed out by 64 newer ones is no longer found.
bool FrameClock::frameSyncedAfter(std::int64_t since, Frame *out) const
{
    std::lock_guard lock(m_state->mutex);
    for (const Frame &frame : m_state->frames)
        if (frame.syncStart >= since) {
            *out = frame;
            return true;
        }
    return false;
}

bool FrameClock::waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout)
{
    const std::int64_t quietNs = std::chrono::nanoseconds(quiet).count();
    std::int64_t start = monotonicNs();
    return waitUntil(
        [&] {
            // Quiet counts from the call at the earliest, however long ago the last swap was. With
            // 500 ms asked and a swap 200 ms into the wait, it ends at about 700 ms.
            const std::int64_t last = std::max(lastSwap(), start);
            return monotonicNs() - last >= quietNs;
        },
        timeout);
}

} // namespace Probe

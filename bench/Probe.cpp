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
    return ok ? double(monotonicNs() - t0) / 1e6 : -1.0;
}

namespace {
long statusKiB(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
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
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void result(const QString &name, double value)
{
    std::printf("RESULT %s %.4f\n", qPrintable(name), value);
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
        if (done()) {
            met = true;
            loop.quit();
        } else if (Clock::now() >= end) {
            loop.quit();
        }
    });
    poll.start(1);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return met;
}

void pump(std::chrono::milliseconds duration)
{
    // Nothing but the event loop, so an idle measurement counts only the program's own work.
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

FrameClock::FrameClock(QQuickWindow *window)
{
    // Direct connections: with the threaded render loop these come on the render thread.
    connect(
        window, &QQuickWindow::afterAnimating, this, [this] { m_lastAnimated = monotonicNs(); }, Qt::DirectConnection);
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            std::lock_guard lock(m_mutex);
            m_current = Frame{};
            m_current.syncStart = monotonicNs();
            m_current.animated = m_lastAnimated.load();
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::afterRendering, this,
        [this] {
            std::lock_guard lock(m_mutex);
            m_current.rendered = monotonicNs();
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const std::int64_t now = monotonicNs();
            std::lock_guard lock(m_mutex);
            // A frame drawn without synchronising first (the software renderer can) is known by its swap alone.
            if (m_current.swapped)
                m_current = Frame{-1, -1, -1, 0};
            m_current.swapped = now;
            if (m_frames.size() >= 64)
                m_frames.erase(m_frames.begin());
            m_frames.push_back(m_current);
            m_lastSwap = now;
            ++m_swaps;
        },
        Qt::DirectConnection);
}

bool FrameClock::frameAfter(std::int64_t since, std::int64_t handled, Frame *out) const
{
    std::lock_guard lock(m_mutex);
    for (const Frame &frame : m_frames)
        if (frame.syncStart >= since || (frame.syncStart < 0 && frame.swapped >= handled && frame.swapped >= since)) {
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
            const std::int64_t last = std::max(m_lastSwap.load(), start);
            return monotonicNs() - last >= quietNs;
        },
        timeout);
}

} // namespace Probe

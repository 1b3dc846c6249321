/*
 * Runs the measurements that need only a shown window and prints their figures through Probe. The
 * command line is read by requested() and option(), and runCommon() takes the mode from there.
 * Every mode first waits for a presented frame; "memory" and "idle" then let the window settle
 * before they read anything.
 */
#include "Modes.h"

#include "Probe.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Modes {

QString requested(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--mode") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// The first match wins, and a flag that comes last without a value is ignored. Text that is no
// number gives 0, not the fallback.
double option(int argc, char **argv, const char *name, double fallback)
{
    const QByteArray flag = QByteArray("--") + name;
    for (int i = 1; i + 1 < argc; ++i)
        if (flag == argv[i])
            return QByteArray(argv[i + 1]).toDouble();
    return fallback;
}

int runCommon(const QString &mode, QQuickWindow *window, double idleSeconds)
{
    using namespace std::chrono_literals;
    // Decided before the window is touched, so a caller can go on to try modes of its own after
    // -1.
    if (mode != QLatin1String("startup") && mode != QLatin1String("memory") && mode != QLatin1String("idle"))
        return -1;

    // The first presented frame, timed where Qt presents it. The render thread may swap another
    // frame after this returns, so what it writes is held by the connection, not by this frame.
    struct FirstFrame
    {
        std::atomic<bool> taken{false};
        // Set after ms, so a waiting thread that sees it true also reads the final time; taken
        // alone would let it read too early.
        std::atomic<bool> shown{false};
        std::atomic<double> ms{-1.0};
    };
    const auto first = std::make_shared<FirstFrame>();
    // A direct connection runs in the thread that swaps, so the time does not include a wait in
    // the GUI thread's event queue.
    const QMetaObject::Connection watch = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [first] {
            if (first->taken.exchange(true))
                return;
            first->ms = Probe::msSinceLaunch();
            first->shown = true;
        },
        Qt::DirectConnection);
    const bool shown = Probe::waitUntil([&] { return first->shown.load(); }, 30s);
    QObject::disconnect(watch);
    if (!shown) {
        std::fputs("bench: no frame within 30 s\n", stderr);
        return 2;
    }
    Probe::result(QStringLiteral("first_frame_ms"), first->ms.load());
    if (mode == QLatin1String("startup"))
        return 0;

    Probe::FrameClock frames(window);
    // The result is not used: a window still drawing after 5 s is measured as it is.
    frames.waitForQuiet(500ms, 5s);
    if (mode == QLatin1String("memory")) {
        Probe::result(QStringLiteral("peak_rss_kib"), double(Probe::peakResidentKiB()));
        Probe::result(QStringLiteral("rss_kib"), double(Probe::residentKiB()));
        return 0;
    }
    // Baselines, read after settling so that start-up work stays out of the differences below.
    const int swaps = frames.swapCount();
    const double cpu = Probe::cpuSeconds();
    const auto start = Probe::Clock::now();
    Probe::pump(std::chrono::milliseconds(qint64(idleSeconds * 1000)));
    const double wall = std::chrono::duration<double>(Probe::Clock::now() - start).count();
    Probe::result(QStringLiteral("idle_frames"), frames.swapCount() - swaps);
    // Divided by the time that really passed, not the time asked for: 0.05 s of CPU over 2.5 s
    // gives 2 percent. Several busy threads can bring it above 100.
    Probe::result(QStringLiteral("idle_cpu_percent"), 100.0 * (Probe::cpuSeconds() - cpu) / wall);
    return 0;
}

} // namespace Modes

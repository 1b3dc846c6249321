#include "Modes.h"

#include "Probe.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstring>

namespace Modes {

QString requested(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--mode") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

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
    if (mode != QLatin1String("startup") && mode != QLatin1String("memory") && mode != QLatin1String("idle"))
        return -1;

    // The first presented frame, timed where Qt presents it.
    std::atomic<bool> swapped{false};
    std::atomic<double> firstFrameMs{-1.0};
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&swapped, &firstFrameMs] {
            if (!swapped.exchange(true))
                firstFrameMs = Probe::msSinceLaunch();
        },
        Qt::DirectConnection);
    if (!Probe::waitUntil([&] { return swapped.load(); }, 30s)) {
        std::fputs("bench: no frame within 30 s\n", stderr);
        return 2;
    }
    Probe::result(QStringLiteral("first_frame_ms"), firstFrameMs.load());
    if (mode == QLatin1String("startup"))
        return 0;

    Probe::FrameClock frames(window);
    frames.waitForQuiet(500ms, 5s);
    if (mode == QLatin1String("memory")) {
        Probe::result(QStringLiteral("peak_rss_kib"), double(Probe::peakResidentKiB()));
        Probe::result(QStringLiteral("rss_kib"), double(Probe::residentKiB()));
        return 0;
    }
    const int swaps = frames.swapCount();
    const double cpu = Probe::cpuSeconds();
    const auto start = Probe::Clock::now();
    Probe::pump(std::chrono::milliseconds(qint64(idleSeconds * 1000)));
    const double wall = std::chrono::duration<double>(Probe::Clock::now() - start).count();
    Probe::result(QStringLiteral("idle_frames"), frames.swapCount() - swaps);
    Probe::result(QStringLiteral("idle_cpu_percent"), 100.0 * (Probe::cpuSeconds() - cpu) / wall);
    return 0;
}

} // namespace Modes

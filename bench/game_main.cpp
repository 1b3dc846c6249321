// The real game, started as the player starts it, with the measurements of the benchmarks.
#include "Modes.h"
#include "Probe.h"

#include "app/Scheduler.h"
#include "app/ScreenNames.h"
#include "app/platform/KeepAwakeService.h"
#include "app/platform/QtPlatform.h"
#include "app/quibbet_es.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>

Q_IMPORT_QML_PLUGIN(QuibbetPlugin)

using namespace std::chrono_literals;

namespace {

// The game's timers, with the long one-off pauses (the reveal, the retry) shortened, so a
// thousand presses do not spend most of their time waiting; repeating timers run as in the game.
class ShortPauseScheduler final : public Scheduler
{
public:
    std::unique_ptr<ScheduledTask> singleShot(std::chrono::milliseconds delay, Callback callback) override
    {
        return real.singleShot(std::min(delay, 100ms), std::move(callback));
    }
    std::unique_ptr<ScheduledTask> repeating(std::chrono::milliseconds interval, Callback callback) override
    {
        return real.repeating(interval, std::move(callback));
    }

private:
    QtScheduler real;
};

struct Bench
{
    quibbet_es &game;
    QQuickWindow *window;
    Probe::FrameClock frames;

    ScreenNavigator &nav() { return game.navigator(); }
    QString top()
    {
        const QStringList names = nav().stackNames();
        return names.isEmpty() ? QString() : names.last();
    }

    // One screen change, carried out and drawn.
    // With waitForSlide, until the slide between the screens has ended, as a person would wait.
    void change(const std::function<void()> &request, bool waitForSlide = false)
    {
        const int before = frames.swapCount();
        request();
        nav().processPending();
        Probe::waitUntil([&] { return frames.swapCount() > before; }, 200ms);
        if (waitForSlide)
            frames.waitForQuiet(60ms, 3s);
    }

    void settle() { frames.waitForQuiet(150ms, 5s); }
};

QObject *boardOf(ScreenNavigator &nav)
{
    Screen *screen = nav.currentScreen();
    return screen ? screen->property("board").value<QObject *>() : nullptr;
}

// Home → chooser → game → back → back, and home → editor → word list (pushed on top) → back → back.
int runChurn(Bench &b, int changes, bool waitForSlides)
{
    b.settle();
    Probe::pump(500ms);
    const long before = Probe::residentKiB();
    const std::vector<std::function<void()>> cycle = {
        [&] { b.nav().push(ScreenName::chooseGame); },
        [&] { b.nav().push(ScreenName::gameView, QStringLiteral("Tiere")); },
        [&] { b.nav().pop(); },
        [&] { b.nav().pop(); },
        [&] { b.nav().push(ScreenName::categoryEditor); },
        [&] { b.nav().push(ScreenName::editWords); },
        [&] { b.nav().push(ScreenName::addNewWord); },
        [&] { b.nav().pop(); },
        [&] { b.nav().pop(); },
        [&] { b.nav().pop(); },
    };
    // Screens and looks that were made and are not gone yet.
    int screensAlive = 0, looksAlive = 0;
    QObject *stack = b.window->contentItem()->findChild<QObject *>(QStringLiteral("screens"));
    QObject::connect(&b.nav(), &ScreenNavigator::currentScreenChanged, b.window, [&] {
        if (Screen *screen = b.nav().currentScreen()) {
            ++screensAlive;
            QObject::connect(screen, &QObject::destroyed, b.window, [&] { --screensAlive; });
        }
        QTimer::singleShot(0, b.window, [&, stack] {
            if (auto *look = stack ? stack->property("currentItem").value<QObject *>() : nullptr) {
                if (look->property("benchCounted").toBool())
                    return;
                look->setProperty("benchCounted", true);
                ++looksAlive;
                QObject::connect(look, &QObject::destroyed, b.window, [&] { --looksAlive; });
            }
        });
    });
    const auto start = Probe::Clock::now();
    long afterFirst = 0;
    for (int i = 0; i < changes; ++i) {
        b.change(cycle[std::size_t(i) % cycle.size()], waitForSlides);
        if (i + 1 == int(cycle.size()) * 10) {
            b.settle();
            afterFirst = Probe::residentKiB();
        }
    }
    b.settle();
    Probe::pump(500ms);
    const double seconds = std::chrono::duration<double>(Probe::Clock::now() - start).count();
    const long after = Probe::residentKiB();
    // Whether the growth is garbage the engine has not collected yet, or memory still in use.
    if (QQmlEngine *engine = qmlEngine(b.window->contentItem())) {
        engine->collectGarbage();
        engine->trimComponentCache();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    b.settle();
    Probe::result(QStringLiteral("churn_rss_after_gc_kib"), double(Probe::residentKiB()));
    malloc_trim(0);
    Probe::result(QStringLiteral("churn_rss_after_trim_kib"), double(Probe::residentKiB()));
    // What is still alive: items in the window.
    std::function<int(QQuickItem *)> countItems = [&](QQuickItem *item) {
        int n = 1;
        for (QQuickItem *child : item->childItems())
            n += countItems(child);
        return n;
    };
    Probe::result(QStringLiteral("churn_items_alive"), countItems(b.window->contentItem()));
    Probe::result(QStringLiteral("churn_screens_alive"), screensAlive);
    Probe::result(QStringLiteral("churn_looks_alive"), looksAlive);
    Probe::result(QStringLiteral("churn_changes"), changes);
    Probe::result(QStringLiteral("churn_seconds"), seconds);
    Probe::result(QStringLiteral("churn_rss_before_kib"), double(before));
    Probe::result(QStringLiteral("churn_rss_after_kib"), double(after));
    Probe::result(QStringLiteral("churn_growth_kib"), double(after - before));
    // Growth past the first hundred changes, when every kind of screen has been built once.
    if (afterFirst)
        Probe::result(QStringLiteral("churn_growth_after_warmup_kib"), double(after - afterFirst));
    if (b.top() != ScreenName::home) {
        std::fprintf(stderr, "bench: the churn ended on %s\n", qPrintable(b.top()));
        return 3;
    }
    return 0;
}

struct Series
{
    std::vector<double> latencies, shares, swaps;
    void add(const Probe::FrameClock::Frame &f, std::int64_t t0)
    {
        latencies.push_back(double(f.swapped - t0) / 1e6);
        const std::int64_t from = std::max(f.animated, t0);
        if (f.rendered < 0)
            return; // no frame moments but the swap
        shares.push_back(double(f.rendered - from) / 1e6);
        swaps.push_back(double(f.swapped - f.rendered) / 1e6);
    }
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// Letter presses on the real board: per word a few wrong letters (none to nine), then the
// word's letters; every seventh word ten wrong letters, which loses the round.
int runResponse(Bench &b, int presses)
{
    b.change([&] { b.nav().push(ScreenName::chooseGame); });
    b.change([&] { b.nav().push(ScreenName::gameView, QStringLiteral("Tiere")); });
    b.settle();
    Probe::pump(300ms);

    Series all;
    std::map<QString, Series> kinds; // the first of each kind and all of them
    std::map<QString, double> firsts;
    int done = 0, word = 0, failures = 0, ignored = 0;
    bool firstWrongSeen = false;
    while (done < presses) {
        if (b.top() != ScreenName::gameView) {
            // A lost round: back to the chooser and into a new game.
            b.change([&] { b.nav().pop(); });
            b.change([&] { b.nav().push(ScreenName::gameView, QStringLiteral("Tiere")); });
            b.settle();
        }
        // The board goes with its screen (a lost round leaves it): never read it once gone.
        QPointer<QObject> board = boardOf(b.nav());
        if (!board)
            return 4;
        const int dashes = board->property("dashCount").toInt();
        const QStringList slotList = board->property("slotTexts").toStringList().mid(0, dashes);
        const QStringList keys = board->property("keyLetters").toStringList();
        QStringList letters;
        for (const QString &s : slotList)
            if (!letters.contains(s.toUpper()))
                letters << s.toUpper();
        QStringList wrong;
        for (const QString &k : keys)
            if (!letters.contains(k.toUpper()))
                wrong << k.toUpper();
        const bool lose = word % 7 == 6;
        const int wrongCount = lose ? 10 : word % 10;
        QStringList plan = wrong.mid(0, wrongCount);
        if (!lose) {
            // The wrong ones spread among the right ones.
            for (int i = 0; i < letters.size(); ++i)
                plan.insert(std::min<qsizetype>(plan.size(), qsizetype(i) * 2), letters.at(i));
        }
        int wrongSoFar = 0, rightSoFar = 0;
        for (const QString &letter : plan) {
            if (done >= presses || !board || b.top() != ScreenName::gameView)
                break;
            const bool isWrong = !letters.contains(letter);
            wrongSoFar += isWrong;
            rightSoFar += !isWrong;
            QString kind = QStringLiteral("right");
            if (isWrong)
                kind = wrongSoFar == 10 ? QStringLiteral("tenth_wrong") : QStringLiteral("wrong");
            else if (rightSoFar == letters.size())
                kind = QStringLiteral("solve");
            const QChar c = letter.at(0);
            const int keyIndex = int(keys.indexOf(letter));
            auto keyShown = [&] {
                if (!board)
                    return false;
                const QList<bool> shown = board->property("keyShown").value<QList<bool>>();
                return keyIndex >= 0 && keyIndex < shown.size() && shown.at(keyIndex);
            };
            // The software renderer may draw a frame from within the key's handling, without a
            // synchronisation signal: such a frame counts from the press on.
            std::int64_t t0 = 0, handled = 0;
            // A press the game ignores (the word not in play yet) has nothing to show: it is tried again.
            for (int attempt = 0; attempt < 20; ++attempt) {
                t0 = Probe::monotonicNs();
                QTest::sendKeyEvent(QTest::Press, b.window, Qt::Key(c.unicode()), QString(c.toLower()), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, b.window, Qt::Key(c.unicode()), QString(c.toLower()),
                                    Qt::NoModifier);
                if (!keyShown())
                    break;
                ++ignored;
                Probe::pump(50ms);
            }
            Probe::FrameClock::Frame frame;
            const int swapsAtPress = b.frames.swapCount();
            if (keyShown() || !Probe::waitUntil([&] { return b.frames.frameAfter(t0, handled, &frame); }, 2s)) {
                ++failures;
                QQuickItem *focus = b.window->activeFocusItem();
                std::fprintf(
                    stderr,
                    "bench: no frame after the press of %s (word %s, on %s, focus on %s, shown %d, %d frames since)\n",
                    qPrintable(letter), qPrintable(letters.join(QString())), qPrintable(b.top()),
                    focus ? focus->metaObject()->className() : "nothing", int(keyShown()),
                    b.frames.swapCount() - swapsAtPress);
            } else {
                all.add(frame, t0);
                kinds[kind].add(frame, t0);
                const double ms = double(frame.swapped - t0) / 1e6;
                if (done == 0)
                    firsts[QStringLiteral("first_press")] = ms;
                if (isWrong && !firstWrongSeen) {
                    firstWrongSeen = true;
                    firsts[QStringLiteral("first_wrong")] = ms;
                }
                if (!firsts.count(kind) && (kind == QLatin1String("solve") || kind == QLatin1String("tenth_wrong")))
                    firsts[kind] = ms;
            }
            ++done;
            b.frames.waitForQuiet(40ms, 3s);
        }
        // The next word (or the lost screen) after the shortened pause.
        Probe::pump(150ms);
        b.settle();
        ++word;
    }
    Probe::result(QStringLiteral("press_count"), double(all.latencies.size()));
    Probe::result(QStringLiteral("press_missing_frames"), failures);
    Probe::result(QStringLiteral("press_ignored_retried"), ignored);
    Probe::result(QStringLiteral("press_p50_ms"), percentile(all.latencies, 0.5));
    Probe::result(QStringLiteral("press_p99_ms"), percentile(all.latencies, 0.99));
    Probe::result(QStringLiteral("press_max_ms"), percentile(all.latencies, 1.0));
    Probe::result(QStringLiteral("press_share_p50_ms"), percentile(all.shares, 0.5));
    Probe::result(QStringLiteral("press_share_max_ms"), percentile(all.shares, 1.0));
    Probe::result(QStringLiteral("press_swap_p50_ms"), percentile(all.swaps, 0.5));
    Probe::result(QStringLiteral("press_swap_max_ms"), percentile(all.swaps, 1.0));
    for (const auto &[name, ms] : firsts)
        Probe::result(name + QStringLiteral("_ms"), ms);
    for (const auto &[name, series] : kinds) {
        Probe::result(QStringLiteral("press_%1_max_ms").arg(name), percentile(series.latencies, 1.0));
        Probe::result(QStringLiteral("press_%1_share_max_ms").arg(name), percentile(series.shares, 1.0));
    }
    return 0;
}

int runGameIdle(Bench &b, double seconds)
{
    b.change([&] { b.nav().push(ScreenName::chooseGame); });
    b.change([&] { b.nav().push(ScreenName::gameView, QStringLiteral("Tiere")); });
    b.settle();
    Probe::pump(1s);
    const int swaps = b.frames.swapCount();
    const double cpu = Probe::cpuSeconds();
    const auto start = Probe::Clock::now();
    Probe::pump(std::chrono::milliseconds(qint64(seconds * 1000)));
    const double wall = std::chrono::duration<double>(Probe::Clock::now() - start).count();
    Probe::result(QStringLiteral("idle_frames"), b.frames.swapCount() - swaps);
    Probe::result(QStringLiteral("idle_cpu_percent"), 100.0 * (Probe::cpuSeconds() - cpu) / wall);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const double atMain = Probe::msSinceLaunch();
    QGuiApplication app(argc, argv);
    const double atApp = Probe::msSinceLaunch();
    QGuiApplication::setApplicationName(QStringLiteral("quibbet"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quibbet"));
    const QString mode = Modes::requested(argc, argv);

    QtScheduler realTimers;
    ShortPauseScheduler shortPauses;
    Scheduler &scheduler = mode == QLatin1String("response") ? static_cast<Scheduler &>(shortPauses) : realTimers;
    QtRandomSource random;
    QtSoundPlayer sounds;
    DesktopBrowserOpener browser;
    KeepAwakeService keepAwake;
    const double atDevices = Probe::msSinceLaunch();
    quibbet_es game(Devices{scheduler, random, sounds, browser, keepAwake});
    game.initialize();
    const double atInitialized = Probe::msSinceLaunch();

    QQmlApplicationEngine engine;
    if (!game.show(engine))
        return 1;
    const double atLoaded = Probe::msSinceLaunch();
    if (mode == QLatin1String("startup")) {
        // Where the start-up goes: to main, the application object, the store and first screen, the QML.
        Probe::result(QStringLiteral("at_main_ms"), atMain);
        Probe::result(QStringLiteral("at_app_ms"), atApp);
        Probe::result(QStringLiteral("at_devices_ms"), atDevices);
        Probe::result(QStringLiteral("at_initialized_ms"), atInitialized);
        Probe::result(QStringLiteral("at_loaded_ms"), atLoaded);
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (mode.isEmpty())
        return app.exec();
    const double seconds = Modes::option(argc, argv, "seconds", 10);
    if (mode != QLatin1String("idle-game")) {
        const int common = Modes::runCommon(mode, window, seconds);
        if (common >= 0)
            return common;
    }
    Bench bench{game, window, Probe::FrameClock(window)};
    window->requestActivate();
    if (!Probe::waitUntil([&] { return bench.frames.swapCount() > 0; }, 30s))
        return 2;
    if (mode == QLatin1String("churn"))
        return runChurn(bench, int(Modes::option(argc, argv, "changes", 10000)),
                        Modes::option(argc, argv, "wait-for-slides", 0) != 0);
    if (mode == QLatin1String("response"))
        return runResponse(bench, int(Modes::option(argc, argv, "presses", 1000)));
    if (mode == QLatin1String("idle-game"))
        return runGameIdle(bench, seconds);
    std::fprintf(stderr, "bench: unknown mode %s\n", qPrintable(mode));
    return 1;
}

// The real game, started as the player starts it, with the measurements of the benchmarks.
#include "Modes.h"
#include "Probe.h"

#include "app/platform/AfterFirstFrame.h"
#include "app/platform/KeepAwakeService.h"
#include "app/platform/QtPlatform.h"
#include "app/quibbet_es.h"
#include "framework/Scheduler.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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

// The game's sounds, with the moments the benchmark reports: when they were set up on their
// thread (and how long the UI thread spent asking for it), and when each play() returned.
class TimedSounds final : public SoundPlayer
{
public:
    void prepare()
    {
        const double start = Probe::msSinceLaunch();
        real.prepare();
        prepareMs = Probe::msSinceLaunch() - start;
        auto *watch = new QTimer(&ready);
        QObject::connect(watch, &QTimer::timeout, &ready, [this, watch] {
            if (!real.hasSound() && !real.isSilent())
                return;
            preparedAtMs = Probe::msSinceLaunch();
            watch->deleteLater();
        });
        watch->start(2);
    }
    void play(GameSound sound) override
    {
        real.play(sound);
        played.push_back(Probe::monotonicNs());
    }

    // The sound plugin is built beside the game, one folder up from the benchmarks.
    QtScheduler timers;
    QtSoundPlayer real{timers, QStringList{QStringLiteral(QUIBBET_BUILD_FOLDER)}};
    QObject ready;
    double preparedAtMs = -1;
    double prepareMs = -1;
    std::vector<std::int64_t> played;
};

struct Bench
{
    quibbet_es &game;
    QQuickWindow *window;
    TimedSounds &sounds;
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
        [&] { b.nav().push(ScreenName::editKategorien); },
        [&] { b.nav().push(ScreenName::editWords); },
        [&] { b.nav().push(ScreenName::addNewWord); },
        [&] { b.nav().pop(); },
        [&] { b.nav().pop(); },
        [&] { b.nav().pop(); },
    };
    // Screens and looks that were made and are not gone yet. The counting goes with `counting`
    // when this returns: a look destroyed with the window later must not count into this frame.
    int screensAlive = 0, looksAlive = 0;
    QObject counting;
    // The stack is the window's child, not its content item's.
    QObject *stack = b.window->findChild<QObject *>(QStringLiteral("screens"));
    if (!stack)
        std::fprintf(stderr, "bench: no screen stack named \"screens\" in the window; looks are not counted\n");
    QObject::connect(&b.nav(), &ScreenNavigator::currentScreenChanged, &counting, [&] {
        if (Screen *screen = b.nav().currentScreen()) {
            ++screensAlive;
            QObject::connect(screen, &QObject::destroyed, &counting, [&] { --screensAlive; });
        }
        QTimer::singleShot(0, &counting, [&, stack] {
            if (auto *look = stack ? stack->property("currentItem").value<QObject *>() : nullptr) {
                if (look->property("benchCounted").toBool())
                    return;
                look->setProperty("benchCounted", true);
                ++looksAlive;
                QObject::connect(look, &QObject::destroyed, &counting, [&] { --looksAlive; });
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
    if (b.top() != ScreenName::quibbet_esHomeView) {
        std::fprintf(stderr, "bench: the churn ended on %s\n", qPrintable(b.top()));
        return 3;
    }
    return 0;
}

// Press-to-frame times. A press that got no frame ranks slower than every other, so it
// still counts in the percentiles and makes the maximum infinite.
struct Series
{
    std::vector<double> latencies, shares, swaps;
    void add(const Probe::FrameClock::Frame &f, std::int64_t t0)
    {
        latencies.push_back(double(f.swapped - t0) / 1e6);
        if (f.rendered < 0)
            return;
        shares.push_back(double(f.rendered - std::max(f.animated, t0)) / 1e6);
        swaps.push_back(double(f.swapped - f.rendered) / 1e6);
    }
    void addMissing() { latencies.push_back(std::numeric_limits<double>::infinity()); }
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(std::lround(p * double(v.size() - 1))));
    return v[i];
}

// What is left to play of the word on the board, read from the board itself: its letters
// whose keys still show, and the shown keys that are not in it.
struct WordState
{
    QString word;      // upper case
    QStringList right; // each letter still to find once, in the word's order
    QStringList wrong;
    int stage = 0; // wrong letters so far
};

WordState wordOn(const GameBoard &board)
{
    WordState state;
    for (const QString &slot : board.slotTexts().mid(0, board.dashCount())) {
        const QString letter = slot.toUpper();
        state.word += letter;
        if (!state.right.contains(letter) && board.isKeyShown(letter))
            state.right << letter;
    }
    for (const QString &key : board.keyLetters())
        if (!state.word.contains(key) && board.isKeyShown(key))
            state.wrong << key;
    state.stage = board.gallowsStage();
    return state;
}

// Letters pressed on the real board: per word a few wrong letters (none to nine) spread among
// the word's letters, the solving letter last; every seventh word wrong letters up to the tenth,
// which loses the round. Each press is timed to the first frame that can show it.
int runResponse(Bench &b, int presses)
{
    b.change([&] { b.nav().push(ScreenName::chooseGame); });
    b.change([&] { b.nav().push(ScreenName::gameView, QStringLiteral("Tiere")); });
    b.settle();
    Probe::pump(300ms);

    Series all;
    std::map<QString, Series> kinds;
    std::map<QString, double> firsts; // the first press, the first wrong one, the first of each ending
    int taken = 0, word = 0, missing = 0, ignored = 0, stalls = 0;
    const int unsyncedBefore = b.frames.unsyncedCount();
    // The game took a press when the board's keys changed during it: the pressed key hid itself
    // (and a solved word shows every key again for the next one). A press the game does not take
    // changes nothing on the screen, so it has no frame to wait for.
    int keyChanges = 0;
    QObject watching; // the counting ends with this function
    QPointer<GameBoard> watched;
    auto note = [&](const QString &name, double ms) {
        if (!firsts.count(name))
            firsts[name] = ms;
    };
    while (taken < presses) {
        if (b.top() != ScreenName::gameView) {
            // A lost round: back to the chooser and into a new game.
            b.change([&] { b.nav().pop(); });
            b.change([&] { b.nav().push(ScreenName::gameView, QStringLiteral("Tiere")); });
            b.settle();
        }
        // The board goes with its screen (a lost round leaves it): never read it once gone.
        QPointer<GameBoard> board = qobject_cast<GameBoard *>(boardOf(b.nav()));
        if (!board)
            return 4;
        if (board != watched) {
            watched = board;
            QObject::connect(board, &GameBoard::keysChanged, &watching, [&] { ++keyChanges; });
        }
        // Between two words, or while the game takes no key: look again shortly, for 5 s at most.
        if (stalls > 100) {
            std::fprintf(stderr, "bench: no word to play on %s for 5 s\n", qPrintable(b.top()));
            return 5;
        }
        const WordState state = wordOn(*board);
        if (state.right.isEmpty()) {
            ++stalls;
            Probe::pump(50ms);
            continue;
        }
        const bool lose = word % 7 == 6;
        const int wrongLeft = GameBoard::lastStage - state.stage;
        QStringList plan = state.wrong.mid(0, lose ? wrongLeft : std::min(word % 10, wrongLeft - 1));
        if (!lose) {
            // The solving letter comes last, so no press of this word's plan falls on the next word.
            for (qsizetype i = 0; i + 1 < state.right.size(); ++i)
                plan.insert(std::min(plan.size(), i * 2), state.right.at(i));
            plan << state.right.last();
        }
        bool replan = false;
        for (const QString &letter : plan) {
            if (taken >= presses || !board)
                break;
            const WordState before = wordOn(*board);
            if (!board->isKeyShown(letter)) {
                replan = true; // the board changed under the plan: plan again from what it shows
                break;
            }
            const bool isWrong = !before.word.contains(letter);
            QString kind = QStringLiteral("right");
            if (isWrong)
                kind = before.stage + 1 == GameBoard::lastStage ? QStringLiteral("tenth_wrong")
                                                                : QStringLiteral("wrong");
            else if (before.right.size() == 1)
                kind = QStringLiteral("solve");
            const QChar c = letter.at(0);
            const int changesBefore = keyChanges;
            const std::size_t soundsBefore = b.sounds.played.size();
            const int swapsBefore = b.frames.swapCount();
            const std::int64_t t0 = Probe::monotonicNs();
            QTest::sendKeyEvent(QTest::Press, b.window, Qt::Key(c.unicode()), QString(c.toLower()), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, b.window, Qt::Key(c.unicode()), QString(c.toLower()), Qt::NoModifier);
            if (keyChanges == changesBefore) {
                // Not taken (no word in play yet): tried again once the board has a word.
                ++ignored;
                ++stalls;
                replan = true;
                Probe::pump(50ms);
                break;
            }
            stalls = 0;
            ++taken;
            Probe::FrameClock::Frame frame;
            double ms = std::numeric_limits<double>::infinity();
            if (Probe::waitUntil([&] { return b.frames.frameSyncedAfter(t0, &frame); }, 2s)) {
                all.add(frame, t0);
                kinds[kind].add(frame, t0);
                ms = double(frame.swapped - t0) / 1e6;
            } else {
                ++missing;
                all.addMissing();
                kinds[kind].addMissing();
                QQuickItem *focus = b.window->activeFocusItem();
                std::fprintf(stderr,
                             "bench: no frame within 2 s after the press of %s (word %s, on %s, focus on %s, key "
                             "shown %d, %d frames swapped since, none synchronised after the press)\n",
                             qPrintable(letter), qPrintable(before.word), qPrintable(b.top()),
                             focus ? focus->metaObject()->className() : "nothing",
                             board ? int(board->isKeyShown(letter)) : -1, b.frames.swapCount() - swapsBefore);
            }
            note(QStringLiteral("first_press"), ms);
            if (b.sounds.played.size() > soundsBefore) {
                // A sound this press started: play() returned this long after the press, before its frame.
                note(QStringLiteral("first_sound_frame"), ms);
                note(QStringLiteral("first_sound_play"), double(b.sounds.played[soundsBefore] - t0) / 1e6);
                if (!firsts.count(QStringLiteral("first_sound_press_since_launch")))
                    firsts[QStringLiteral("first_sound_press_since_launch")] = Probe::msSinceLaunch()
                                                                               - double(Probe::monotonicNs() - t0)
                                                                                     / 1e6;
            }
            if (isWrong)
                note(QStringLiteral("first_wrong"), ms);
            if (kind == QLatin1String("solve") || kind == QLatin1String("tenth_wrong")) {
                note(kind, ms);
                b.frames.waitForQuiet(40ms, 3s);
                break; // the word is over
            }
            b.frames.waitForQuiet(40ms, 3s);
        }
        if (replan)
            continue;
        // The next word (or the lost screen) after the shortened pause.
        Probe::pump(150ms);
        b.settle();
        ++word;
    }
    Probe::result(QStringLiteral("sounds_prepared_since_launch_ms"), b.sounds.preparedAtMs);
    Probe::result(QStringLiteral("sounds_prepare_ms"), b.sounds.prepareMs);
    Probe::result(QStringLiteral("press_count"), double(all.latencies.size()));
    Probe::result(QStringLiteral("press_missing_frames"), missing);
    Probe::result(QStringLiteral("press_ignored_retried"), ignored);
    Probe::result(QStringLiteral("press_words"), word);
    Probe::result(QStringLiteral("press_frames_without_sync"), b.frames.unsyncedCount() - unsyncedBefore);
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
        Probe::result(QStringLiteral("press_%1_count").arg(name), double(series.latencies.size()));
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
    TimedSounds sounds;
    DesktopBrowserOpener browser;
    KeepAwakeService keepAwake(KeepAwakeService::Start::Later);
    const double atDevices = Probe::msSinceLaunch();
    quibbet_es game(Devices{scheduler, random, sounds, browser, keepAwake});
    game.initializeFirstScreen();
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
    // As the game does it once the home screen shows (it has no single-instance socket here).
    afterFirstFrame(*window, realTimers, std::chrono::seconds(1), [&] {
        game.initializeAfterFirstFrame();
        keepAwake.start();
        sounds.prepare();
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/appicon.svg")));
    });
    if (mode.isEmpty())
        return app.exec();
    const double seconds = Modes::option(argc, argv, "seconds", 10);
    if (mode != QLatin1String("idle-game")) {
        const int common = Modes::runCommon(mode, window, seconds);
        if (common >= 0)
            return common;
    }
    Bench bench{game, window, sounds, Probe::FrameClock(window)};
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

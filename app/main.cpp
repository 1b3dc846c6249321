#include "app/platform/AfterFirstFrame.h"
#include "app/platform/KeepAwakeService.h"
#include "app/platform/QtPlatform.h"
#include "app/platform/SingleInstance.h"
#include "app/platform/WindowEnd.h"
#include "app/quibbet_es.h"
#include "framework/Scheduler.h"
#include "models/Models.h"
#include "store/PrivateFiles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QtPlugin>

#include <cstdio>
#include <cstdlib>
#include <future>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

Q_IMPORT_QML_PLUGIN(QuibbetPlugin)
#ifdef QUIBBET_SOUNDS_BUILT_IN
Q_IMPORT_PLUGIN(MultimediaSounds)
#endif

namespace {

QtMessageHandler qtHandler = nullptr;

// Until the window is up, a missing display is said in one line instead of Qt's warnings.
void startUpMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fputs("quibbet: cannot open a window: no usable display was found "
                   "(is DISPLAY or WAYLAND_DISPLAY set to a running display server?)\n",
                   stderr);
        std::_Exit(1);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa"))
        return;
    qtHandler(type, context, message);
}

#if defined(Q_OS_UNIX)
int quitPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(quitPipe[0], &byte, 1);
}

// A quit from the system (SIGTERM, Ctrl+C) ends the game normally, so the store is saved.
// The signals are caught from the very start: one that comes while the application is still
// being made waits in the socket until the event loop runs, rather than killing the game.
void catchQuitSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void quitOnCaughtSignals(QCoreApplication &app)
{
    if (quitPipe[1] < 0)
        return;
    auto *notifier = new QSocketNotifier(quitPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
}
#endif

// Ends the process now, without the destructors still to come (they would wait for a thread
// that cannot end), leaving the data folder free for the next start.
[[noreturn]] void endAtOnce(SingleInstance &instance, int code)
{
    instance.release();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("quibbet: cannot open a window: no display is set (neither DISPLAY nor WAYLAND_DISPLAY); "
                   "start the game from a desktop session\n",
                   stderr);
        return 1;
    }
#endif
#if defined(Q_OS_UNIX)
    catchQuitSignals();
#endif
    qtHandler = qInstallMessageHandler(startUpMessages);

    // One run per data folder; a later start brings that run's window to the front. The lock
    // file is written and synced to disk on a thread of its own while the application connects
    // to the display; nothing touches `instance` until the claim is in. The data folder is
    // named after the application, so the name is set first.
    QGuiApplication::setApplicationName(QStringLiteral("quibbet"));
    const QString dataFolder = QFileInfo(PropertyStore::defaultFilePath()).absolutePath();
    SingleInstance instance(dataFolder);
    std::future<SingleInstance::Claim> claiming = std::async(std::launch::async, [&instance, &dataFolder] {
        PrivateFiles::makeFolder(dataFolder);
        const SingleInstance::Claim claim = instance.claim();
        // The folder is this run's: what a crashed run left half-written can go.
        if (claim == SingleInstance::Claim::Taken)
            PrivateFiles::removeLeftovers(dataFolder, {QStringLiteral("store.json"), QStringLiteral("rating.json")},
                                          true);
        return claim;
    });

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quibbet"));
#ifdef QUIBBET_APP_ID
    // Names the installed desktop entry, so a desktop (a Wayland one above all) shows the
    // game's name and icon for its window.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBET_APP_ID));
#endif
    qInstallMessageHandler(qtHandler);
#if defined(Q_OS_UNIX)
    quitOnCaughtSignals(app);
#endif

    // Where no lock can be made, no store can be saved either: the game runs on what it
    // has in memory and says so, rather than refusing to start.
    const SingleInstance::Claim claim = claiming.get();
    const QList<QUrl> imports = quibbet_es::filesToImport(QCoreApplication::arguments());
    if (claim == SingleInstance::Claim::HeldByAnother) {
        if (instance.askRunningToShow()) {
            if (!imports.isEmpty())
                std::fputs("quibbet: spillet er allerede åpent, så listene ble ikke importert; importer dem fra "
                           "Kategorier i det åpne vinduet, eller lukk det og prøv igjen\n",
                           stderr);
            return imports.isEmpty() ? 0 : 1;
        }
        // Said on the terminal and in a small window, for a start from the desktop's menu.
        const QString alreadyOpen = quibbet_es::alreadyOpenMessage();
        std::fprintf(stderr, "quibbet: %s\n", alreadyOpen.toLocal8Bit().constData());
        QQmlApplicationEngine notice;
        if (!quibbet_es::showAlreadyOpen(notice, alreadyOpen))
            return 1;
        if (auto *window = qobject_cast<QWindow *>(notice.rootObjects().constFirst()))
            closeBetweenFrames(*window);
        app.exec();
        return 1;
    }

    QtScheduler scheduler;
    QtSoundPlayer sounds(scheduler);
    int code = 0;
    {
        QtRandomSource random;
        DesktopBrowserOpener browser;
        KeepAwakeService keepAwake(KeepAwakeService::Start::Later);
        quibbet_es game(Devices{scheduler, random, sounds, browser, keepAwake});
        game.initializeFirstScreen();
        // Over the home screen, so that back leads through the editor to it.
        game.importFiles(imports);
        game.navigator().processPending();

        QQmlApplicationEngine engine;
        if (!game.show(engine))
            return 1;
        QObject::connect(&instance, &SingleInstance::showRequested, &game, &quibbet_es::bringToFront);
        if (claim == SingleInstance::Claim::Taken)
            instance.follow(game.store());
        // What the home screen does not draw with waits until it shows: the answer to later
        // starts (which wait for it), the rating prompt's file, the screen saver's bus, the sound
        // server and both sounds (long before a round can play one; never while the sound is
        // switched off), and the window's icon (an SVG, through a plugin).
        const auto setUpTheRest = [&] {
            if (claim == SingleInstance::Claim::Taken)
                instance.listen();
            game.initializeAfterFirstFrame();
            keepAwake.start();
            if (game.models().settings.soundOn())
                sounds.prepare();
            QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/appicon.svg")));
        };
        // A start that ends before its first frame still counts its launch, as it always did.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &game, &quibbet_es::initializeAfterFirstFrame);
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
            afterFirstFrame(*window, scheduler, std::chrono::seconds(1), setUpTheRest);
            closeBetweenFrames(*window);
        } else {
            setUpTheRest();
        }
        code = app.exec();
        // The close handed the store to its writer; a slow disk is waited for, within a bound.
        if (!game.finishSaving())
            endAtOnce(instance, code);
    }
    // A sound thread held by a sound server that never answered cannot be ended: the process
    // ends without the static destructors, which could wait for what holds it. Everything the
    // player did is saved by now.
    if (!sounds.stop())
        endAtOnce(instance, code);
    return code;
}

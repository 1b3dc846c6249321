/*
 * Wires the game together and carries it from start to end. The constructor joins store,
 * navigator, rating prompt and devices through one services object and hooks the application's
 * state changes, so leaving the foreground hands the store to its writer and coming back only
 * turns keep-awake on again. A start pushes the home screen first and sets up the rating prompt
 * later, while show() loads the window that bringToFront() raises. At closing, finishSaving()
 * waits for the writes that theDeactivateHandler() asked for. The static functions need no game
 * object, so they serve starts where none exists.
 */
#include "app/quibbet_es.h"

#include "app/ScreenCatalog.h"
#include "app/platform/SingleInstance.h"
#include "store/PrivateFiles.h"
#include "views/ScreenNames.h"
#include "views/editor/importCategory.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <algorithm>
#include <utility>

#ifndef QUIBBET_STORE_PAGE
// A build that defines its own value has to give a quoted string literal, since QStringLiteral
// accepts nothing else.
#define QUIBBET_STORE_PAGE "https://play.google.com/store/apps/details?id=no.quibbet.game"
#endif

const QUrl quibbet_es::mainLook(QStringLiteral("qrc:/Quibbet/Main.qml"));
const QUrl quibbet_es::alreadyOpenLook(QStringLiteral("qrc:/Quibbet/AlreadyOpen.qml"));

QString quibbet_es::alreadyOpenMessage()
{
    return QStringLiteral("Quibbet er allerede åpent i et annet vindu.");
}

bool quibbet_es::showAlreadyOpen(QQmlApplicationEngine &engine, const QString &message)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Set before load(), because initial properties only reach root objects created after this
    // call.
    engine.setInitialProperties({{QStringLiteral("message"), message}});
    engine.load(alreadyOpenLook);
    if (engine.rootObjects().isEmpty())
        return false;
    qCDebug(lcInstance, "shows in a window that the game is open");
    return true;
}

namespace {
QString besideStore(const PropertyStore &store, const QString &name)
{
    // Only the folder of the store's path is kept: for a store at /a/b/store, "rating.json" gives
    // /a/b/rating.json.
    return QFileInfo(store.filePath()).absolutePath() + QLatin1Char('/') + name;
}
} // namespace

// Members are built in the order the header declares them, not the order listed here: m_store has
// to precede m_rating, whose path comes from it, and m_services comes last because it is put
// together from the others.
quibbet_es::quibbet_es(Devices devices, QObject *parent)
    : QObject(parent),
      m_devices(devices),
      m_models(m_store),
      m_rating(besideStore(m_store, QStringLiteral("rating.json")), QUrl(QStringLiteral(QUIBBET_STORE_PAGE)),
               devices.browser),
      m_services{m_store,         m_navigator, devices.scheduler, devices.random, devices.sounds,
                 devices.browser, m_rating,    m_metrics,         m_models}
{
    // The data folder is the player's alone, however it came to be there.
    PrivateFiles::makeFolder(QFileInfo(m_store.filePath()).absolutePath());
    m_navigator.setServices(&m_services);
    registerScreens(m_navigator);

    // Under a plain QCoreApplication the cast gives null and neither signal is connected. Every
    // state but active counts as leaving, so going inactive and then hidden saves twice.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                theActivateHandler();
            else
                theDeactivateHandler();
        });
        // Closing the window or a quit from the system is a normal end: nothing may be lost.
        connect(app, &QCoreApplication::aboutToQuit, this, &quibbet_es::theDeactivateHandler);
    }
    // Queued, so quit() runs from the event loop after the navigator's emitting code has returned;
    // called directly before the loop runs, it would have no effect.
    connect(&m_navigator, &ScreenNavigator::quitRequested, QCoreApplication::instance(), &QCoreApplication::quit,
            Qt::QueuedConnection);
}

// Members go in reverse order, m_services before the objects it was built from. Nothing here calls
// finishSaving(), so whoever ends the game does that first.
quibbet_es::~quibbet_es() = default;

void quibbet_es::initialize()
{
    initializeFirstScreen();
    initializeAfterFirstFrame();
}

void quibbet_es::initializeFirstScreen()
{
    m_devices.keepAwake.setKeepAwake(true);
    m_navigator.push(ScreenName::quibbet_esHomeView);
    m_navigator.processPending();
}

void quibbet_es::initializeAfterFirstFrame()
{
    // exchange() sets the flag and returns its old value: the first call sees false and goes on,
    // later ones see true and stop, so one run is not counted as two launches.
    if (std::exchange(m_startedAfterFirstFrame, true))
        return;
    setUpRatingPrompt();
}

void quibbet_es::setUpRatingPrompt()
{
    // One guard: the first step that fails ends the set-up, and the game runs on without it.
    RatingPrompt &r = m_rating;
    if (!r.isSupported() || !r.setEventsUntilPrompt(7))
        return;
    r.setDebugMode(false);
    r.setAutoPrompt(true);
    r.setDialogTitle(QStringLiteral("Din vurdering."));
    r.setDialogMessage(QStringLiteral("App gjennomgang? Ville være veldig hyggelig."));
    r.setButtonLabels(QStringLiteral("Ja"), QStringLiteral("Nei"), QStringLiteral("Ikke nå"));
    // Last, because it may show the dialog, which needs the texts set above.
    r.reportLaunch();
}

bool quibbet_es::show(QQmlApplicationEngine &engine)
{
    // The game's QML module is compiled into the program's resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(this)},
                                 {QStringLiteral("navigator"), QVariant::fromValue(&m_navigator)},
                                 {QStringLiteral("metrics"), QVariant::fromValue(&m_metrics)},
                                 {QStringLiteral("rating"), QVariant::fromValue(&m_rating)}});
    engine.load(mainLook);
    if (engine.rootObjects().isEmpty())
        return false;
    // Stays null if the root object is no window, and becomes null when the window is destroyed;
    // bringToFront() then does nothing.
    m_window = qobject_cast<QWindow *>(engine.rootObjects().constFirst());
    return true;
}

void quibbet_es::importFiles(const QList<QUrl> &files)
{
    const QStringList locations = importCategory::locationsOf(files);
    if (locations.isEmpty() || m_navigator.dialogOpen())
        return;
    m_navigator.push(ScreenName::importCategory, locations);
}

QList<QUrl> quibbet_es::filesToImport(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption import(QStringLiteral("import"), QStringLiteral("Importer en ordliste fra en fil."),
                                    QStringLiteral("fil"));
    parser.addOption(import);
    parser.addPositionalArgument(QStringLiteral("fil"), QStringLiteral("Flere ordlister etter --import."),
                                 QStringLiteral("[fil…]"));
    // parse() rather than process(), which would end the program on an unknown option; its result
    // is ignored for the same reason.
    parser.parse(arguments);
    QList<QUrl> files;
    if (!parser.isSet(import))
        return files;
    // Values of --import come first, wherever they stood: "b.txt --import a.txt" gives a.txt, then
    // b.txt. Without --import, positional files are ignored.
    for (const QString &path : parser.values(import) + parser.positionalArguments())
        files.append(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return files;
}

void quibbet_es::bringToFront()
{
    if (!m_window)
        return;
    // Out of the task bar if minimised, as it was otherwise (full screen stays full screen).
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->setVisible(true);
    m_window->raise();
    m_window->requestActivate();
    qCDebug(lcInstance, "brought to the front for a later start");
}

void quibbet_es::theDeactivateHandler()
{
    m_store.saveInBackground();
    m_devices.keepAwake.setKeepAwake(false);
}

bool quibbet_es::finishSaving(std::chrono::milliseconds patience, std::chrono::milliseconds bound)
{
    if (m_store.flush(patience))
        return true;
    qWarning("quibbet: waiting for the disk to finish saving the game");
    // Waits only for what is left: 1 s of patience and a bound of 20 s leave 19 s. max() keeps the
    // wait from going negative when the bound is the shorter.
    if (m_store.flush(std::max(bound - patience, std::chrono::milliseconds(0))))
        return true;
    qWarning("quibbet: the disk has not finished saving the game within %lld seconds; the game ends without "
             "waiting longer, and its last changes may be missing",
             static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(bound).count()));
    return false;
}

void quibbet_es::theActivateHandler()
{
    m_devices.keepAwake.setKeepAwake(true);
}

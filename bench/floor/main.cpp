/*
 * Loads one QML scene from the program's resources, then runs it as an ordinary window or, when
 * the command line names a mode, passes that window to the shared measurements.
 */
#include "bench/Modes.h"
#include "bench/Probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(QuibbetFloorPlugin)

int main(int argc, char *argv[])
{
    // Taken before QGuiApplication is built, so the difference from the next reading is the cost
    // of building it.
    const double atMain = Probe::msSinceLaunch();
    QGuiApplication app(argc, argv);
    const double atApp = Probe::msSinceLaunch();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/QuibbetFloor/floor/Floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (Modes::requested(argc, argv) == QLatin1String("startup")) {
        Probe::result(QStringLiteral("at_main_ms"), atMain);
        Probe::result(QStringLiteral("at_app_ms"), atApp);
        Probe::result(QStringLiteral("at_loaded_ms"), Probe::msSinceLaunch());
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    const QString mode = Modes::requested(argc, argv);
    if (mode.isEmpty())
        return app.exec();
    return Modes::runCommon(mode, window, Modes::option(argc, argv, "seconds", 10));
}

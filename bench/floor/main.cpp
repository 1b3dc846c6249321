#include "bench/Modes.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(QuibbetFloorPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/QuibbetFloor/floor/Floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    const QString mode = Modes::requested(argc, argv);
    if (mode.isEmpty())
        return app.exec();
    return Modes::runCommon(mode, window, Modes::option(argc, argv, "seconds", 10));
}

// The plain floor: a Qt Quick program as Qt's project template makes it, showing one window of
// the game's size with one line of text. What the game's start is measured against from outside.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/PlainFloor/plain-floor/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}

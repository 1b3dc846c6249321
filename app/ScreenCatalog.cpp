#include "ScreenCatalog.h"

#include "ScreenList.h"
#include "ScreenNavigator.h"

QUrl screenLook(const QString &screen)
{
    return QUrl(QStringLiteral("qrc:/Quibbet/views/%1.qml").arg(screen));
}

void registerScreens(ScreenNavigator &navigator)
{
    // The name a screen is pushed by is its class name, spelt once by the build.
#define QUIBBET_REGISTER_SCREEN(Class)                                                                                 \
    navigator.registerScreen<Class>(QStringLiteral(#Class), screenLook(QStringLiteral(#Class)));
    QUIBBET_FOR_EACH_SCREEN(QUIBBET_REGISTER_SCREEN)
#undef QUIBBET_REGISTER_SCREEN
}

#include "app/ScreenCatalog.h"

#include "framework/ScreenNavigator.h"
#include "views/ScreenList.h"

#include <QHash>

QUrl screenLook(const QString &screen)
{
    // Each screen's look, a path below views/ as the build declares it.
    static const QHash<QString, QString> looks = {
#define QUIBBET_SCREEN_LOOK(Class, look) {QStringLiteral(#Class), QStringLiteral(look)},
        QUIBBET_FOR_EACH_SCREEN(QUIBBET_SCREEN_LOOK)
#undef QUIBBET_SCREEN_LOOK
    };
    const QString look = looks.value(screen);
    return look.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc:/Quibbet/Views/") + look);
}

void registerScreens(ScreenNavigator &navigator)
{
    // The name a screen is pushed by is its class name, spelt once by the build.
#define QUIBBET_REGISTER_SCREEN(Class, look)                                                                           \
    navigator.registerScreen<Class>(QStringLiteral(#Class), screenLook(QStringLiteral(#Class)));
    QUIBBET_FOR_EACH_SCREEN(QUIBBET_REGISTER_SCREEN)
#undef QUIBBET_REGISTER_SCREEN
}

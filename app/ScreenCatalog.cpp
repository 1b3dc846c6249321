#include "ScreenCatalog.h"

#include "ScreenNames.h"
#include "ScreenNavigator.h"
#include "views/ErgebnisMultiplayerView.h"
#include "views/VerlorenView.h"
#include "views/chooseGame.h"
#include "views/quibbet_esHomeView.h"
#include "views/zweispielerView.h"

namespace {
QUrl look(const QString &screen)
{
    return QUrl(QStringLiteral("qrc:/Quibbet/views/%1.qml").arg(screen));
}
} // namespace

void registerScreens(ScreenNavigator &navigator)
{
    navigator.registerScreen<quibbet_esHomeView>(ScreenName::home, look(ScreenName::home));
    navigator.registerScreen<zweispielerView>(ScreenName::twoPlayerEntry, look(ScreenName::twoPlayerEntry));
    navigator.registerScreen<ErgebnisMultiplayerView>(ScreenName::twoPlayerResult, look(ScreenName::twoPlayerResult));
    navigator.registerScreen<chooseGame>(ScreenName::chooseGame, look(ScreenName::chooseGame));
    navigator.registerScreen<VerlorenView>(ScreenName::lost, look(ScreenName::lost));
}

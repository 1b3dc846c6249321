#include "ScreenCatalog.h"

#include "ScreenNames.h"
#include "ScreenNavigator.h"
#include "views/ErgebnisMultiplayerView.h"
#include "views/MultiplayerView.h"
#include "views/VerlorenView.h"
#include "views/chooseGame.h"
#include "views/gameView.h"
#include "views/ownCategoryView.h"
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
    navigator.registerScreen<gameView>(ScreenName::gameView, look(ScreenName::gameView));
    navigator.registerScreen<ownCategoryView>(ScreenName::ownCategoryView, look(ScreenName::ownCategoryView));
    navigator.registerScreen<MultiplayerView>(ScreenName::twoPlayerRound, look(ScreenName::twoPlayerRound));
}

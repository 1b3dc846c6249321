/*
 * Turns taps on the home screen into screen changes and seeds the store's categories during
 * set-up. Four buttons share go(), which drops a tap while the screen accepts no input; the
 * two-player button makes that check itself because it also resets the match in the store. Each
 * availability getter asks the navigator for the same screen name that its button's handler opens.
 */
#include "quibbet_esHomeView.h"

#include "app/Platform.h"
#include "app/ScreenMetrics.h"
#include "app/ScreenNames.h"
#include "app/ScreenNavigator.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

const QUrl quibbet_esHomeView::socialPage(QStringLiteral("https://www.facebook.com/quibbetspill"));

quibbet_esHomeView::quibbet_esHomeView(Services &services, const QVariant &dataValue)
    : Screen(services, dataValue)
{
    // Passed on without comparing orientations, so QML may be told when nothing turned; that is
    // harmless, as orientationState() reads the metrics afresh.
    connect(&services.metrics, &ScreenMetrics::changed, this, &quibbet_esHomeView::orientationStateChanged);
}

void quibbet_esHomeView::setUp()
{
    setWords();
}

void quibbet_esHomeView::setWords()
{
    Categories::seed(store());
}

void quibbet_esHomeView::button2_clickHandler()
{
    go(ScreenName::chooseGame);
}

void quibbet_esHomeView::button6_clickHandler()
{
    // A screen already on its way elsewhere (a quick tap on another button) writes nothing.
    // The change is carried out after this handler, so the reset still comes first.
    if (!acceptsInput() || !replaceWith(ScreenName::twoPlayerEntry))
        return;
    // A new match: no rounds, no points, and player 1 types the first word.
    store().write(StoreKey::twoPlayerRounds, 0);
    // Both win counters go back to zero along with the rounds, or the last match's points would
    // carry over.
    store().write(StoreKey::twoPlayerWins1, 0);
    store().write(StoreKey::twoPlayerWins2, 0);
    store().write(StoreKey::twoPlayerTypist, 2);
}

void quibbet_esHomeView::button5_clickHandler()
{
    go(ScreenName::statistics);
}

void quibbet_esHomeView::button7_clickHandler()
{
    go(ScreenName::categoryEditor);
}

void quibbet_esHomeView::goEinstellungen_clickHandler()
{
    go(ScreenName::settings);
}

void quibbet_esHomeView::fbClickHandler()
{
    if (acceptsInput())
        services().browser.open(socialPage);
}

bool quibbet_esHomeView::playAvailable() const
{
    return services().navigator.hasScreen(ScreenName::chooseGame);
}

bool quibbet_esHomeView::twoPlayerAvailable() const
{
    return services().navigator.hasScreen(ScreenName::twoPlayerEntry);
}

bool quibbet_esHomeView::statisticsAvailable() const
{
    return services().navigator.hasScreen(ScreenName::statistics);
}

bool quibbet_esHomeView::ownCategoriesAvailable() const
{
    return services().navigator.hasScreen(ScreenName::categoryEditor);
}

bool quibbet_esHomeView::settingsAvailable() const
{
    return services().navigator.hasScreen(ScreenName::settings);
}

QString quibbet_esHomeView::orientationState() const
{
    return services().metrics.landscape() ? QStringLiteral("landscape") : QStringLiteral("portrait");
}

void quibbet_esHomeView::go(const QString &screen)
{
    // The result of replaceWith can be ignored here: unlike the two-player start, nothing is
    // written that depends on it.
    if (acceptsInput())
        replaceWith(screen);
}

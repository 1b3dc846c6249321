#include "views/play/chooseGame.h"

#include "framework/RatingPrompt.h"
#include "framework/ScreenMetrics.h"
#include "framework/ScreenNavigator.h"
#include "models/GameKeys.h"
#include "models/Models.h"
#include "rules/WordRules.h"
#include "store/Categories.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"
#include "views/ScreenNames.h"

chooseGame::chooseGame(Services &services, const QVariant &dataValue) : Screen(services, dataValue) {}

void chooseGame::setUp()
{
    addOwnCategories();
    checkRate();
}

void chooseGame::addOwnCategories()
{
    m_list.setEntries(categoryListEntries(store()));
}

void chooseGame::checkRate()
{
    RatingPrompt &rating = services().rating;
    if (rating.isSupported() && rating.conditionsMet())
        rating.showDialog();
}

void chooseGame::myList_changeHandler(int row)
{
    // Nothing behind an open dialog is pressed, not even by a screen reader's action.
    if (!acceptsInput() || changingScreens() || showsNotice() || services().rating.dialogVisible())
        return;
    const CategoryListEntry *entry = m_list.entryAt(row);
    if (!entry)
        return;
    // The tapped row decides, not its title: an own category may be named like a built-in one.
    if (entry->isOwn() && !models().wordLists.isOwnName(entry->category))
        return;
    const QString &screen = entry->isOwn() ? ScreenName::ownCategoryView : ScreenName::gameView;
    if (!services().navigator.hasScreen(screen))
        return;
    if (!canBeDealt(*entry)) {
        // A game without a word to deal could never start; nothing is counted for it.
        noticeDialog()->show(entry->isOwn() && GameKeys::isGameKey(entry->category)
                                 ? reservedNameNotice(entry->highscoreName)
                                 : nothingToPlayNotice(entry->highscoreName));
        return;
    }
    // The prompt this event may bring waits for the chooser's next opening: over the
    // game it would cover a round whose stopwatch runs.
    RatingPrompt &rating = services().rating;
    if (rating.isSupported())
        rating.reportSignificantEvent(RatingPrompt::AutoPrompt::Later);
    pushOnTop(screen, entry->category);
}

QString chooseGame::nothingToPlayNotice(const QString &category)
{
    return QStringLiteral("«%1» har ingen ord å spille ennå. Legg til ord under Egne kategorier.").arg(category);
}

QString chooseGame::reservedNameNotice(const QString &category)
{
    // Adding words cannot help here: the name is one the game keeps its own data under.
    return QStringLiteral("«%1» kan ikke spilles, fordi spillet bruker dette navnet selv. "
                          "Lag en kategori med et annet navn.")
        .arg(category);
}

void chooseGame::layOut()
{
    setLayout(m_layout, ListScreenLayout::forScreen(*metrics()));
}

bool chooseGame::canBeDealt(const CategoryListEntry &entry) const
{
    const TextList words = models().wordLists.words(entry.wordListKey());
    return words && WordRules::hasDealableWord(*words);
}

QString chooseGame::backTarget() const
{
    return ScreenName::quibbet_esHomeView;
}

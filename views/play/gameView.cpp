/*
 * Hands ListGameScreen's setUp its word list key, key suffix and heading, all taken from one
 * category key.
 */
#include "views/play/gameView.h"

#include "store/Categories.h"
#include "store/StoreKeys.h"

QString gameView::wordListKey() const
{
    return StoreKey::wordList(uebersetzungDataPrevView);
}

QString gameView::keySuffix() const
{
    return uebersetzungDataPrevView;
}

QString gameView::heading() const
{
    return Categories::displayNameForKey(uebersetzungDataPrevView);
}

#pragma once

#include "models/EditorSelection.h"
#include "models/LifetimeStats.h"
#include "models/Settings.h"
#include "models/StoreNotices.h"
#include "models/TwoPlayerMatch.h"
#include "models/WordLists.h"

class PropertyStore;

// The typed models over the store, long-lived beside it (the application object owns them)
// and reached by every screen through its services. No screen reads or writes the store
// by key: what it shows and changes of the store, it reads and sets here.
struct Models
{
    explicit Models(PropertyStore &store)
        : settings(store), stats(store), match(store), editorSelection(store), wordLists(store), notices(store)
    {
    }
    Models(const Models &) = delete;
    Models &operator=(const Models &) = delete;

    Settings settings;
    LifetimeStats stats;
    TwoPlayerMatch match;
    EditorSelection editorSelection;
    WordLists wordLists;
    StoreNotices notices;
};

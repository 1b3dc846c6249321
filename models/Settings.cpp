/*
 * Turns on/off settings into stored texts and back.
 */
#include "models/Settings.h"

#include "store/PropertyStore.h"

Settings::Settings(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store) {}

bool Settings::isOn(const StoredKey &key) const
{
    return m_store.read(key.name).text() == onValue;
}

void Settings::setOn(const StoredKey &key, bool on, void (Settings::*changed)())
{
    // Compares meanings, not texts: a missing value already counts as off, so switching off writes
    // nothing.
    if (on == isOn(key))
        return;
    m_store.write(key.name, on ? onValue : offValue);
    emit(this->*changed)();
}

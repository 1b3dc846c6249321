#include "models/Settings.h"

#include "store/PropertyStore.h"

Settings::Settings(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store) {}

bool Settings::soundOn() const
{
    return m_store.read(soundKey.name).text() == soundOnValue;
}

void Settings::setSoundOn(bool on)
{
    if (on == soundOn())
        return;
    m_store.write(soundKey.name, on ? soundOnValue : soundOffValue);
    emit soundOnChanged();
}

#pragma once

#include "models/StoredKey.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// The player's settings, read from and written to the store as they change; a look binds
// to them, a screen reads and sets them. A new on/off setting is one property here: its
// key declared (and listed in keys()), a getter and a setter through isOn and setOn, and
// its change signal.
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    // Whether the game plays its sounds; on at a first start.
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY soundOnChanged)
public:
    // What an on/off setting stores: the exact text "ja" means on, every other value off.
    static inline const QString onValue = QStringLiteral("ja");
    static inline const QString offValue = QStringLiteral("nein");

    static inline const StoredKey soundKey{QStringLiteral("soundAn"), StoredKey::Kind::Value, onValue};
    static QList<const StoredKey *> keys() { return {&soundKey}; }

    explicit Settings(PropertyStore &store, QObject *parent = nullptr);

    bool soundOn() const { return isOn(soundKey); }
    void setSoundOn(bool on) { setOn(soundKey, on, &Settings::soundOnChanged); }

signals:
    void soundOnChanged();

private:
    // The stored value itself, so that a value changed beneath (another screen, an import)
    // is what counts. Set, it is written without a save (the store's next one takes it)
    // and told, only when it changes.
    bool isOn(const StoredKey &key) const;
    void setOn(const StoredKey &key, bool on, void (Settings::*changed)());

    PropertyStore &m_store;
};

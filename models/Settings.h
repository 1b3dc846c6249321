#pragma once

#include "models/StoredKey.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// The player's settings, read from and written to the store as they change; a look binds
// to them, a screen reads and sets them. A new setting is one property here: its key
// declared in keys(), its getter and setter, and its change signal.
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    // Whether the game plays its sounds; on at a first start.
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY soundOnChanged)
public:
    // "soundAn": the exact text "ja" means on, every other value off.
    static inline const StoredKey soundKey{QStringLiteral("soundAn"), StoredKey::Kind::Value, QStringLiteral("ja")};
    static inline const QString soundOnValue = QStringLiteral("ja");
    static inline const QString soundOffValue = QStringLiteral("nein");
    static QList<const StoredKey *> keys() { return {&soundKey}; }

    explicit Settings(PropertyStore &store, QObject *parent = nullptr);

    // The stored value itself, so that a value changed beneath (another screen, an import)
    // is what counts. Set, it is written without a save: the store's next one takes it.
    bool soundOn() const;
    void setSoundOn(bool on);

signals:
    void soundOnChanged();

private:
    PropertyStore &m_store;
};

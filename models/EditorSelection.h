#pragma once

#include "models/StoredKey.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PropertyStore;

// The word list the editor works on: the key it lies under ("ausgewaehlteEditKategorieName")
// and the list itself ("ausgewaehlteEditKategorie"), which both hold one shared list, so a
// word changed under one is changed under the other, across a save and a restart too.
class EditorSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
public:
    static inline const StoredKey listKey{QStringLiteral("ausgewaehlteEditKategorie")};
    static inline const StoredKey listKeyKey{QStringLiteral("ausgewaehlteEditKategorieName")};
    static QList<const StoredKey *> keys() { return {&listKey, &listKeyKey}; }

    explicit EditorSelection(PropertyStore &store, QObject *parent = nullptr);

    // The key as stored, whatever it names.
    QString storedKey() const;
    // The key when it holds some category's words (GameKeys::isWordListKey), else empty:
    // a setting, a counter or the list of own names is never offered for editing.
    QString wordListKey() const;
    // The selected list; none when the key holds none.
    TextList words() const;

    // Selects the list under this key: the very list it holds, or none where it holds none
    // (a list kept from an earlier selection would otherwise be written under this key).
    void select(const QString &wordListKey);
    // Whether the file has room for the selected list changed so (both keys, as
    // storeWords writes them: the file holds the list once).
    bool hasRoomFor(const TextList &changed) const;
    // Stores the list under the selected key and as the selection, and asks for a save.
    void storeWords(const TextList &list);

private:
    PropertyStore &m_store;
};

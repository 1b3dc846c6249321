#include "models/EditorSelection.h"

#include "models/GameKeys.h"
#include "store/PropertyStore.h"

EditorSelection::EditorSelection(PropertyStore &store, QObject *parent) : QObject(parent), m_store(store) {}

QString EditorSelection::storedKey() const
{
    return m_store.read(listKeyKey.name).text();
}

QString EditorSelection::wordListKey() const
{
    const QString key = storedKey();
    return GameKeys::isWordListKey(key) ? key : QString();
}

TextList EditorSelection::words() const
{
    const QString key = wordListKey();
    return key.isEmpty() ? TextList() : m_store.read(key).list();
}

void EditorSelection::select(const QString &wordListKey)
{
    const StoreValue words = m_store.read(wordListKey);
    m_store.write(listKey.name, words.isList() ? words : StoreValue());
    m_store.write(listKeyKey.name, wordListKey);
}

bool EditorSelection::hasRoomFor(const TextList &changed) const
{
    return m_store.hasRoomFor({{wordListKey(), changed}, {listKey.name, changed}});
}

void EditorSelection::storeWords(const TextList &list)
{
    const QString key = wordListKey();
    if (key.isEmpty())
        return; // the editor refuses first; nothing is ever written under a key of another kind
    m_store.write(key, list);
    // A list made here, or one the selection no longer shares: the pair holds one list again.
    if (m_store.read(listKey.name).list() != list)
        m_store.write(listKey.name, list);
    m_store.requestSave();
}

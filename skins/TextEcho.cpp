/*
 * Works out what one edit did to a text input and sends it to the accessibility layer as a
 * removal, an insertion or both. changed() gets the single differing stretch from between(), masks
 * it where the input hides its text, and only then builds the events.
 */
#include "TextEcho.h"

#include <QAccessible>

#include <algorithm>

TextEcho::Change TextEcho::between(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    // The tail may use only characters the head left over, or a repeated letter would count twice.
    // "hello" to "helo": head 3, tail 1, so "l" is removed at position 3 and nothing inserted.
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, before.mid(head, before.size() - head - tail), after.mid(head, after.size() - head - tail)};
}

void TextEcho::changed(QQuickItem *input, const QString &before, const QString &after)
{
    if (!input || !QAccessible::isActive() || before == after)
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(input);
    if (!iface)
        return;
    Change change = between(before, after);
    // TextInput's echo modes, by their values: its class is not public.
    enum EchoMode { Normal = 0, NoEcho = 1 };
    const int echo = input->property("echoMode").toInt();
    if (echo != Normal) {
        // Told as it shows: as many password characters, or nothing where nothing shows.
        const QString shown = echo == NoEcho ? QString() : input->property("passwordCharacter").toString();
        // Repeating an empty string gives an empty one, so NoEcho sends no event below.
        change.removed = shown.repeated(change.removed.size());
        change.inserted = shown.repeated(change.inserted.size());
    }
    // A replacement sends both events at one position, the removal first.
    if (!change.removed.isEmpty()) {
        QAccessibleTextRemoveEvent removed(iface, int(change.position), change.removed);
        QAccessible::updateAccessibility(&removed);
    }
    if (!change.inserted.isEmpty()) {
        QAccessibleTextInsertEvent inserted(iface, int(change.position), change.inserted);
        QAccessible::updateAccessibility(&inserted);
    }
}

#include "ShowingState.h"

#include <QAccessible>
#include <QQuickItem>

namespace {
// A notification or an alert that is told as showing is spoken again: its own
// visibility says when it comes.
bool speaksWhenShown(QAccessible::Role role)
{
    return role == QAccessible::Notification || role == QAccessible::AlertMessage || role == QAccessible::ToolTip;
}

// The object and everything under it.
template<typename Visit>
void forEachFrom(QAccessibleInterface *iface, const Visit &visit, int depth = 0)
{
    // The deepest look nests a few dozen levels; a loop in a broken tree must not hang.
    constexpr int deepest = 64;
    if (!iface || !iface->isValid() || depth > deepest)
        return;
    if (!speaksWhenShown(iface->role()))
        visit(iface);
    for (int i = 0, count = iface->childCount(); i < count; ++i)
        forEachFrom(iface->child(i), visit, depth + 1);
}
} // namespace

void ShowingState::tell(QQuickItem *item)
{
    if (!item || !QAccessible::isActive())
        return;
    forEachFrom(QAccessible::queryAccessibleInterface(item), [](QAccessibleInterface *iface) {
        const QAccessible::State state = iface->state();
        const bool showing = !state.invisible && !state.offscreen;
        QAccessibleEvent event(iface, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    });
}

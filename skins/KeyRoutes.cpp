#include "KeyRoutes.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <optional>

namespace {
struct Axis
{
    bool horizontal; // the arrow moves along x
    int sign;        // +1 right or down, -1 left or up
};

std::optional<Axis> axisOf(int arrow)
{
    switch (arrow) {
    case Qt::Key_Left:
        return Axis{true, -1};
    case Qt::Key_Right:
        return Axis{true, 1};
    case Qt::Key_Up:
        return Axis{false, -1};
    case Qt::Key_Down:
        return Axis{false, 1};
    default:
        return std::nullopt;
    }
}

// Down goes on along a row as Right does, Up as Left, and the other way round.
Axis turned(Axis axis)
{
    return Axis{!axis.horizontal, axis.sign};
}

qreal along(const QPointF &p, bool horizontal)
{
    return horizontal ? p.x() : p.y();
}

// Whether two frames share some of their extent across the arrow's direction.
bool inLine(const QRectF &a, const QRectF &b, Axis axis)
{
    return axis.horizontal ? a.top() < b.bottom() && b.top() < a.bottom()
                           : a.left() < b.right() && b.left() < a.right();
}

// A small step, so that controls standing exactly level are not taken as lying beyond.
constexpr qreal level = 0.5;

int nearest(const QList<QRectF> &frames, int from, Axis axis, bool onlyInLine)
{
    const QRectF &origin = frames.at(from);
    const QPointF centre = origin.center();
    int best = -1;
    bool bestInLine = false;
    qreal bestDistance = 0;
    for (int i = 0; i < frames.size(); ++i) {
        const QRectF &frame = frames.at(i);
        if (i == from || frame.isEmpty())
            continue;
        const qreal ahead = axis.sign * (along(frame.center(), axis.horizontal) - along(centre, axis.horizontal));
        if (ahead <= level)
            continue;
        const bool lined = inLine(origin, frame, axis);
        if (onlyInLine && !lined)
            continue;
        // Off to the side counts double: the arrow points the way the player looks.
        const qreal distance =
            ahead + 2 * std::abs(along(frame.center(), !axis.horizontal) - along(centre, !axis.horizontal));
        if (best < 0 || (lined && !bestInLine) || (lined == bestInLine && distance < bestDistance)) {
            best = i;
            bestInLine = lined;
            bestDistance = distance;
        }
    }
    return best;
}

bool onlyPlainKeys(int modifiers)
{
    return (modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

// The controls Tab stops at under item, in the order Tab takes them, a control inside
// another (the eye in an input) after it. A list's rows and the letter keys are no stops:
// the list and the keyboard are one each.
void collectStops(QQuickItem *item, QList<QQuickItem *> &stops)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab() && child->width() > 0 && child->height() > 0)
            stops.append(child);
        collectStops(child, stops);
    }
}

QRectF sceneFrame(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

int KeyRoutes::toward(const QList<QRectF> &frames, int from, int arrow)
{
    const std::optional<Axis> axis = axisOf(arrow);
    if (!axis || from < 0 || from >= frames.size() || frames.at(from).isEmpty())
        return -1;
    const int ahead = nearest(frames, from, *axis, false);
    return ahead >= 0 ? ahead : nearest(frames, from, turned(*axis), true);
}

int KeyRoutes::rowFor(const QStringList &titles, int current, int pageRows, int key, const QString &text)
{
    const int count = int(titles.size());
    if (count == 0)
        return -1;
    const int at = qBound(0, current, count - 1);
    const int page = qMax(1, pageRows);
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    case Qt::Key_PageUp:
        return qMax(0, at - page);
    case Qt::Key_PageDown:
        return qMin(count - 1, at + page);
    default:
        break;
    }
    if (text.size() != 1 || !text.at(0).isLetterOrNumber())
        return -1;
    for (int step = 1; step <= count; ++step) {
        const int row = (at + step) % count;
        if (titles.at(row).trimmed().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

bool KeyRoutes::moveFocus(QQuickItem *scope, int key, int modifiers)
{
    if (!scope || !scope->window() || !axisOf(key) || (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QQuickItem *focus = scope->window()->activeFocusItem();
    if (!focus || !scope->isAncestorOf(focus))
        return false;
    QList<QQuickItem *> stops;
    collectStops(scope, stops);
    QList<QRectF> frames;
    int from = -1;
    for (int i = 0; i < stops.size(); ++i) {
        QQuickItem *stop = stops.at(i);
        // The innermost stop that holds the focus is where the arrow starts, from where the
        // focus really is (the row of a list, the key of the keyboard).
        if (stop == focus || stop->isAncestorOf(focus))
            from = i;
        frames.append(sceneFrame(stop));
    }
    if (from >= 0)
        frames[from] = sceneFrame(focus);
    if (from < 0)
        return false;
    const int to = toward(frames, from, key);
    if (to < 0)
        return false;
    stops.at(to)->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

bool KeyRoutes::jumpInList(QQuickItem *list, int key, int modifiers, const QString &text)
{
    if (!list || !onlyPlainKeys(modifiers))
        return false;
    const int count = list->property("count").toInt();
    const int current = list->property("currentIndex").toInt();
    const auto rowAt = [list](int index) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row;
    };
    // The titles only for a letter: the other keys go by the count alone.
    const bool letter = text.size() == 1 && text.at(0).isLetterOrNumber();
    QStringList titles(count);
    for (int i = 0; letter && i < count; ++i) {
        QAccessibleInterface *iface = rowAt(i) ? QAccessible::queryAccessibleInterface(rowAt(i)) : nullptr;
        titles[i] = iface ? iface->text(QAccessible::Name) : QString();
    }
    QQuickItem *currentRow = rowAt(current);
    const qreal rowHeight = currentRow && currentRow->height() > 0 ? currentRow->height() : list->height();
    const int pageRows = rowHeight > 0 ? int(list->height() / rowHeight) : 1;
    const int row = rowFor(titles, current, pageRows, key, text);
    if (row < 0)
        return false;
    list->setProperty("currentIndex", row);
    return true;
}

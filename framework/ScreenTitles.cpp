#include "framework/ScreenTitles.h"

#include <QMetaClassInfo>

namespace ScreenTitle {

namespace {
// A class info of the screen's class or the nearest of its bases that gives one.
QString classInfo(const QMetaObject &screen, const char *name)
{
    const int index = screen.indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(screen.classInfo(index).value());
}
} // namespace

QString of(const QMetaObject &screen)
{
    return classInfo(screen, "title");
}

QString placeOf(const QMetaObject &screen)
{
    const QString place = classInfo(screen, "place");
    return place.isEmpty() ? of(screen) : place;
}

QString windowTitle(const QString &title)
{
    if (title.isEmpty())
        return gameName;
    return title + QStringLiteral(" – ") + gameName;
}

} // namespace ScreenTitle

#pragma once

#include "framework/Screen.h"
#include "framework/ScreenNavigator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

// Stands in for a screen that the test is not about: it keeps what it was handed
// and moves on when told, as the real screen would.
class ProbeScreen : public Screen
{
public:
    using Screen::Screen;
    void replace(const QString &next, Slide slide = Slide::Forward) { replaceWith(next, {}, slide); }
};

// Registers a probe under a screen's name, with a blank look written into dir.
inline bool registerProbe(ScreenNavigator &navigator, const QString &name, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("ProbeLook.qml"));
    QFile look(path);
    if (!look.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    look.write("import QtQuick\nItem { required property QtObject view }\n");
    look.close();
    navigator.registerScreen<ProbeScreen>(name, QUrl::fromLocalFile(path));
    return true;
}

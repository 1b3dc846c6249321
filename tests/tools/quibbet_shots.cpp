// Draws the game offscreen after a few player steps and saves what it shows, so a
// developer can look at any screen at any size without clicking there by hand.
//
//   quibbet_shots 360x640 out.png [tap:NAME] [scroll:NAME] [type:TEXT] [advance:MS] [wait:MS] [set:KEY=VALUE] [rate]
//   [key:KEY] [import:FILE]
//   ...
//
// tap:NAME taps the control with that accessible name; scroll:NAME swipes the list
// until that row is in view; type:TEXT types into the focused control; advance:MS
// moves the game's clock; wait:MS lets the looks' own animations run that long;
// set:KEY=VALUE stores a value (a number when it is all digits, else a text) as an
// earlier game would have; rate opens the rating dialog; key:KEY presses a key by its
// name (Tab, Backtab, Down, Return, Space, …), as a player steering with the keyboard;
// import:FILE brings a word list in as the command line and a drop do.
// The game runs on a fresh store in a temporary folder, with scripted randomness.
// It draws offscreen with the software renderer; asked for the GPU (QT_QUICK_BACKEND=rhi,
// or QSG_RHI_BACKEND=opengl) where there is an X display, it draws in a window of that
// display, at QT_SCALE_FACTOR's ratio.
#include "TestGame.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// The offscreen platform's OpenGL context sizes its drawable by the window's
// device-independent size, so at a ratio above 1 a GPU frame, drawn in real pixels,
// fills only a corner of it and the grab reads the rest from memory nothing drew. A
// window of an X display is sized in real pixels; the software renderer draws offscreen
// at any ratio.
QByteArray platformFor()
{
    const bool gpu = qgetenv("QT_QUICK_BACKEND") == "rhi" || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    return gpu && qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen";
}
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platformFor());
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: quibbet_shots WIDTHxHEIGHT OUT.png "
                   "[tap:NAME|scroll:NAME|type:TEXT|advance:MS|wait:MS|set:KEY=VALUE|rate|key:KEY|import:FILE]...\n",
                   stderr);
        return 2;
    }
    const QStringList size = args.at(0).split(u'x');
    QTemporaryDir data;
    TestGame::useTemporaryDataFolder(data);
    TestGame game;
    game.random.fallback = 0.5; // every deal the same middle word, shot after shot
    if (size.size() != 2 || !game.start(QSize(size.at(0).toInt(), size.at(1).toInt())))
        return 1;
    for (const QString &step : args.mid(2)) {
        const QString what = step.section(u':', 0, 0);
        const QString value = step.section(u':', 1);
        if (what == QLatin1String("tap") && !game.tap(value)) {
            std::fprintf(stderr, "quibbet_shots: nothing named \"%s\" to tap\n", qPrintable(value));
            return 1;
        }
        if (what == QLatin1String("scroll") && !game.scrollTo(value)) {
            std::fprintf(stderr, "quibbet_shots: no row named \"%s\" to scroll to\n", qPrintable(value));
            return 1;
        }
        if (what == QLatin1String("type"))
            game.type(value);
        if (what == QLatin1String("advance"))
            game.scheduler.advance(std::chrono::milliseconds(value.toInt()));
        if (what == QLatin1String("set")) {
            const QString key = value.section(u'=', 0, 0);
            const QString stored = value.section(u'=', 1);
            bool number = false;
            const qint64 n = stored.toLongLong(&number);
            game.store().write(key, number ? StoreValue(n) : StoreValue(stored));
        }
        if (what == QLatin1String("wait"))
            QTest::qWait(value.toInt());
        if (what == QLatin1String("key")) {
            const QKeySequence sequence = QKeySequence::fromString(value);
            if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown) {
                std::fprintf(stderr, "quibbet_shots: no key named \"%s\"\n", qPrintable(value));
                return 1;
            }
            QTest::keyClick(game.window(), sequence[0].key(), sequence[0].keyboardModifiers());
        }
        if (what == QLatin1String("import"))
            game.app().importFiles({QUrl::fromLocalFile(QFileInfo(value).absoluteFilePath())});
        if (what == QLatin1String("rate"))
            game.app().rating().showDialog();
        if (!game.settle()) {
            qWarning("still changing screens after \"%s\"", qPrintable(step));
            return 1;
        }
    }
    QQuickWindow &window = *game.window();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software
        && window.effectiveDevicePixelRatio() != 1) {
        std::fputs("quibbet_shots: the offscreen platform draws the GPU's frame only at ratio 1; "
                   "give it an X display (DISPLAY) or use the software renderer\n",
                   stderr);
        return 1;
    }
    return window.grabWindow().save(args.at(1)) ? 0 : 1;
}

// Draws the game offscreen after a few player steps and saves what it shows, so a
// developer can look at any screen at any size without clicking there by hand.
//
//   quibbet_shots 360x640 out.png [tap:NAME] [scroll:NAME] [type:TEXT] [advance:MS] [wait:MS] [set:KEY=VALUE] [rate]
//   [key:KEY]
//   ...
//
// tap:NAME taps the control with that accessible name; scroll:NAME swipes the list
// until that row is in view; type:TEXT types into the focused control; advance:MS
// moves the game's clock; wait:MS lets the looks' own animations run that long;
// set:KEY=VALUE stores a value (a number when it is all digits, else a text) as an
// earlier game would have; rate opens the rating dialog; key:KEY presses a key by its
// name (Tab, Backtab, Down, Return, Space, …), as a player steering with the keyboard.
// The game runs on a fresh store in a temporary folder, with scripted randomness.
#include "TestGame.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: quibbet_shots WIDTHxHEIGHT OUT.png "
                   "[tap:NAME|scroll:NAME|type:TEXT|advance:MS|wait:MS|set:KEY=VALUE|rate|key:KEY]...\n",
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
        if (what == QLatin1String("rate"))
            game.app().rating().showDialog();
        if (!game.settle()) {
            qWarning("still changing screens after \"%s\"", qPrintable(step));
            return 1;
        }
    }
    return game.window()->grabWindow().save(args.at(1)) ? 0 : 1;
}

#include "GameKeyNames.h"
#include "TestGame.h"
#include "ToldTexts.h"
#include "framework/RatingPrompt.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {
const QStringList animals{u"hund"_s, u"katt"_s};
constexpr int hund = 0;

using Steps = QStringList;
} // namespace

// The game played with the keyboard alone, in the real window offscreen: where the
// focus is as each screen comes, where Tab, Shift+Tab and the arrows take it, what
// Enter and Space press, and when the focus ring shows.
class KeyboardUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    QQuickWindow *window() const { return game->window(); }

    // The focused control as a screen reader names it; a focus on something without a
    // name (a scope, a plain item) is a fault, named by its type.
    QString focused() const
    {
        QQuickItem *item = window()->activeFocusItem();
        if (!item)
            return QStringLiteral("(nothing)");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        return name.isEmpty() ? QStringLiteral("(unnamed %1)").arg(QString::fromLatin1(item->metaObject()->className()))
                              : name;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(window(), k, modifiers); }
    // Presses the keys one by one: what has the focus after each.
    QStringList moves(const QList<Qt::Key> &keys)
    {
        QStringList passed;
        for (Qt::Key k : keys) {
            key(k);
            passed.append(focused());
        }
        return passed;
    }
    // Tab (or Shift+Tab) count times, collecting the names the focus passes.
    QStringList tabs(int count, Qt::Key k = Qt::Key_Tab)
    {
        QStringList passed;
        for (int i = 0; i < count; ++i) {
            key(k);
            passed.append(focused());
        }
        return passed;
    }
    // Follows steps from the home screen: a tap by name, "type:" letters, or "import:" a
    // word list (its lines, written to a file) as the command line brings one in.
    bool walk(const Steps &steps)
    {
        for (const QString &step : steps) {
            if (step.startsWith(QStringLiteral("import:"))) {
                QFile list(dir.filePath(QStringLiteral("liste.txt")));
                if (!list.open(QIODevice::WriteOnly) || list.write(step.mid(7).toUtf8()) < 0)
                    return false;
                list.close();
                game->app().importFiles({QUrl::fromLocalFile(list.fileName())});
                if (!game->settle())
                    return false;
            } else if (step.startsWith(QStringLiteral("type:"))) {
                game->type(step.mid(5));
                if (!game->settle())
                    return false;
            } else if (step.startsWith(QStringLiteral("advance:"))) {
                game->scheduler.advance(std::chrono::milliseconds(step.mid(8).toInt()));
                if (!game->settle())
                    return false;
            } else if (!game->tap(step)) {
                qWarning() << "cannot tap" << step;
                return false;
            }
        }
        return true;
    }
    // The ring drawn around the focused control, if it shows.
    bool ringShown() const
    {
        QQuickItem *item = window()->activeFocusItem();
        if (!item)
            return false;
        const auto children = item->childItems();
        for (const QQuickItem *child : children)
            if (QByteArray(child->metaObject()->className()).startsWith("FocusRing"))
                return child->isVisible();
        return false;
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
        QVERIFY(game->start({360, 640}));
        game->store().write(StoreKey::wordList(QStringLiteral("Tiere")), makeTextList(animals));
        game->random.fallback = double(hund) / double(animals.size());
    }
    void cleanup() { game.reset(); }

    void eachScreenFocusesItsFirstControlAsItComes_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("first");
        QTest::newRow("home") << Steps{} << "Spill";
        QTest::newRow("chooser: its first row") << Steps{u"Spill"_s} << u"Land"_s;
        QTest::newRow("game: the first letter key") << Steps{u"Spill"_s, u"Dyr"_s} << u"A"_s;
        QTest::newRow("lost screen") << Steps{u"Spill"_s, u"Dyr"_s, u"type:bcefgijklm"_s, u"advance:2500"_s}
                                     << u"Ny runde"_s;
        QTest::newRow("word entry: the input") << Steps{u"To spillere"_s} << u"Ord"_s;
        QTest::newRow("two-player round") << Steps{u"To spillere"_s, u"type:katt"_s, u"Spill ordet"_s} << u"A"_s;
        QTest::newRow("two-player result")
            << Steps{u"To spillere"_s, u"type:katt"_s, u"Spill ordet"_s, u"type:kat"_s, u"advance:2500"_s}
            << u"Ny runde"_s;
        QTest::newRow("statistics: its back button") << Steps{u"Statistikk"_s} << u"Tilbake"_s;
        QTest::newRow("category editor") << Steps{u"Egne kategorier"_s} << u"Land"_s;
        QTest::newRow("word list") << Steps{u"Egne kategorier"_s, u"Dyr"_s} << u"Legg ord"_s;
        QTest::newRow("new word: the input") << Steps{u"Egne kategorier"_s, u"Dyr"_s, u"Legg ord"_s} << u"Ord"_s;
        QTest::newRow("settings: the sound switch") << Steps{u"Innstillinger"_s} << u"Lyd"_s;
        QTest::newRow("import: its main answer") << Steps{u"import:# Dyr\nKu"_s} << u"Legg til"_s;
    }
    void eachScreenFocusesItsFirstControlAsItComes()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, first);
        QVERIFY(walk(steps));
        QCOMPARE(focused(), first);
        // After taps the ring stays hidden: a finger needs none.
        QVERIFY(!ringShown());
    }

    // Tab goes round the screen's controls in reading order, Shift+Tab the other way.
    void tabGoesRoundTheControlsInReadingOrder_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("round");
        QTest::newRow("home") << Steps{} << QStringList{u"Spill"_s,           u"To spillere"_s,   u"Statistikk"_s,
                                                        u"Egne kategorier"_s, u"Innstillinger"_s, u"Besøk oss"_s};
        QTest::newRow("chooser: the bar, then the list as one stop")
            << Steps{u"Spill"_s} << QStringList{u"Land"_s, u"Tilbake"_s};
        QTest::newRow("game: the back button, the board's summary, then the keyboard as one stop")
            << Steps{u"Spill"_s, u"Dyr"_s}
            << QStringList{u"A"_s, u"Tilbake"_s,
                           u"Dyr. Rund: 0. Record: 0. Ordet har 4 bokstaver: strek strek strek strek. "
                           u"Ingen feil bokstaver. 0 av 10 feil."_s};
        QTest::newRow("lost screen") << Steps{u"Spill"_s, u"Dyr"_s, u"type:bcefgijklm"_s, u"advance:2500"_s}
                                     << QStringList{u"Ny runde"_s, u"Meny"_s};
        QTest::newRow("word entry") << Steps{u"To spillere"_s}
                                    << QStringList{u"Ord"_s, u"Vis ordet"_s, u"Spill ordet"_s, u"Tilbake"_s};
        QTest::newRow("statistics") << Steps{u"Statistikk"_s} << QStringList{u"Tilbake"_s};
        QTest::newRow("category editor") << Steps{u"Egne kategorier"_s}
                                         << QStringList{u"Land"_s, u"Tilbake"_s, u"Importer liste"_s};
        QTest::newRow("import") << Steps{u"import:Ku"_s}
                                << QStringList{u"Importer"_s, u"Tilbake"_s, u"Kategorinavn"_s, u"Avbryt"_s};
        QTest::newRow("word list") << Steps{u"Egne kategorier"_s, u"Dyr"_s}
                                   << QStringList{u"Legg ord"_s, u"Tilbake"_s, u"Eksporter liste"_s};
        QTest::newRow("new word") << Steps{u"Egne kategorier"_s, u"Dyr"_s, u"Legg ord"_s}
                                  << QStringList{u"Ord"_s, u"Lagre"_s, u"Tilbake"_s};
        QTest::newRow("settings") << Steps{u"Innstillinger"_s} << QStringList{u"Lyd"_s, u"Tilbake"_s};
    }
    void tabGoesRoundTheControlsInReadingOrder()
    {
        QFETCH(Steps, steps);
        QFETCH(QStringList, round);
        QVERIFY(walk(steps));
        QCOMPARE(focused(), round.first());
        // Twice round, each way.
        QStringList forward = round.mid(1) + round + round.mid(0, 1);
        QCOMPARE(tabs(int(forward.size())), forward);
        QStringList backward;
        for (auto it = forward.crbegin() + 1; it != forward.crend(); ++it)
            backward.append(*it);
        backward.append(round.first());
        QCOMPARE(tabs(int(backward.size()), Qt::Key_Backtab), backward);
    }

    // The arrows move over the letter keys as the grid they are, past keys already pressed.
    void arrowsMoveOverTheKeyGridPastPressedKeys()
    {
        QVERIFY(walk({u"Spill"_s, u"Dyr"_s}));
        QCOMPARE(focused(), QStringLiteral("A"));
        QCOMPARE(moves({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}),
                 QStringList({u"B"_s, u"H"_s, u"N"_s, u"M"_s, u"G"_s, u"A"_s}));
        // Past the end of a row into the next; at the keyboard's left corner the focus stays,
        // and Up from the top row goes on to "Tilbake" over the keyboard, Down back to the key.
        QCOMPARE(moves({Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}), QStringList({u"A"_s, u"Tilbake"_s, u"A"_s}));
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Right);
        QCOMPARE(moves({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}),
                 QStringList({u"G"_s, u"M"_s, u"S"_s, u"Y"_s, u"Y"_s}));
        // Typed letters go (the word is "hund": b, g, m and t are wrong); the arrows pass them.
        game->type(QStringLiteral("bgmt"));
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("Y"));
        QCOMPARE(moves({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right}),
                 QStringList({u"S"_s, u"N"_s, u"H"_s, u"A"_s, u"C"_s}));
        // Down from the sixth column of a five-key row's row above lands on the nearest key.
        QCOMPARE(moves({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                        Qt::Key_Down}),
                 QStringList({u"D"_s, u"E"_s, u"F"_s, u"L"_s, u"R"_s, u"X"_s, u"Ø"_s}));
    }

    // Enter and Space press the focused control through the tap's own handler: the
    // second of two quick presses finds the screen already on its way out.
    void enterAndSpacePressTheFocusedControlOnce_data()
    {
        QTest::addColumn<int>("pressKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpacePressTheFocusedControlOnce()
    {
        QFETCH(int, pressKey);
        // Two presses that both reach the control before the screen change is carried out.
        const auto press = [this, pressKey] {
            const Qt::KeyboardModifiers modifiers = pressKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            const QString text = pressKey == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
            for (int i = 0; i < 2; ++i) {
                QKeyEvent down(QEvent::KeyPress, pressKey, modifiers, text);
                QKeyEvent up(QEvent::KeyRelease, pressKey, modifiers, text);
                QCoreApplication::sendEvent(window(), &down);
                QCoreApplication::sendEvent(window(), &up);
            }
        };
        QCOMPARE(focused(), QStringLiteral("Spill"));
        press();
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        // A row of the list: the arrow to the animals, then the press opens their game.
        key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Dyr"));
        press();
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        // A letter key; it goes at once and hands the focus on (see below).
        QCOMPARE(focused(), QStringLiteral("A"));
        key(Qt::Key(pressKey), pressKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(game->settle());
        QVERIFY(!game->findAccessible(QStringLiteral("A")));
        QCOMPARE(game->navigator().currentScreen()->property("board").value<GameBoard *>()->wrongCountText(),
                 QStringLiteral("1 av 10 feil"));
        // The back button, from the keyboard's stop.
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Tilbake"));
        press();
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        QCOMPARE(game->store().read(StoreKey::roundsLost).positiveOrZero(), 1);
    }

    // A key that goes hands the focus to the next key, or the one before it at the end;
    // with the last key gone the whole word takes it. It never falls on nothing.
    void aKeyThatGoesHandsTheFocusToItsNeighbour()
    {
        QVERIFY(walk({u"Spill"_s, u"Dyr"_s}));
        key(Qt::Key_Return); // A, wrong
        QCOMPARE(focused(), QStringLiteral("B"));
        game->type(QStringLiteral("b")); // typed while it has the focus
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("C"));
        // The last key hands back to the one before it.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Down);
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("Ø"));
        key(Qt::Key_Space);
        QCOMPARE(focused(), QStringLiteral("Æ"));
        // A key typed elsewhere leaves the focus where it is.
        game->type(QStringLiteral("z"));
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("Æ"));
        // The tenth wrong letter takes every key away: the word row has the focus.
        game->type(QStringLiteral("cefgi"));
        key(Qt::Key_Return); // Æ
        QCOMPARE(game->navigator().currentScreen()->property("board").value<GameBoard *>()->wrongCountText(),
                 QStringLiteral("10 av 10 feil"));
        QCOMPARE(focused(), QStringLiteral("H U N D"));
        // Keys that are gone are no stop for Tab.
        const QString summary =
            game->navigator().currentScreen()->property("board").value<GameBoard *>()->summaryText();
        QCOMPARE(tabs(3), QStringList({u"Tilbake"_s, summary, u"Tilbake"_s}));
    }

    // The ring shows once the keyboard moves the focus, and goes with the next tap.
    void ringShowsAfterTheKeyboardMovesAndNotAfterATap()
    {
        QCOMPARE(focused(), QStringLiteral("Spill"));
        QVERIFY(!ringShown());
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("To spillere"));
        QVERIFY(ringShown());
        // A tap elsewhere on the screen hides it; the focus stays.
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ringShown());
        // A screen opened by Enter comes with its ring on the first control.
        key(Qt::Key_Return);
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("Ord"));
        QVERIFY(ringShown());
        // Opened by a tap, it comes without.
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QVERIFY(game->tap(QStringLiteral("Spill")));
        QCOMPARE(focused(), QStringLiteral("Land"));
        QVERIFY(!ringShown());
        // Each kind of control shows it: a row, a letter key, the switch, a picture button.
        key(Qt::Key_Down);
        QVERIFY(ringShown());
        key(Qt::Key_Return);
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("A"));
        QVERIFY(ringShown());
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Tilbake"));
        QVERIFY(ringShown());
    }

    // While a change slides, the screen on its way out takes no focus from the keyboard.
    void theScreenOnItsWayOutIsNeverFocused()
    {
        const QObject *screens = window()->findChild<QObject *>(QStringLiteral("screens"));
        QVERIFY(screens);
        auto *leaving = screens->property("currentItem").value<QQuickItem *>();
        QVERIFY(leaving);
        key(Qt::Key_Return); // Spill
        game->navigator().processPending();
        QTRY_VERIFY(screens->property("busy").toBool());
        QStringList passed;
        for (int i = 0; i < 6 && screens->property("busy").toBool(); ++i) {
            for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab}) {
                key(k);
                QQuickItem *item = window()->activeFocusItem();
                QVERIFY(item);
                QVERIFY2(!leaving->isAncestorOf(item), qPrintable(focused()));
                passed.append(focused());
            }
        }
        QVERIFY(!passed.isEmpty());
        QVERIFY(passed.contains(QStringLiteral("Land")));
        QVERIFY(game->settle());
    }

    // What a screen reader hears as each screen comes: the focused control's name, role
    // and state, and what the screen shows, from the screen's own texts.
    void eachScreenIsHeardAsItComes_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("description");
        QTest::newRow("home") << Steps{} << "Spill" << int(QAccessible::Button) << "";
        QTest::newRow("chooser") << Steps{u"Spill"_s} << u"Land"_s << int(QAccessible::ListItem)
                                 << u"Land over hele verden"_s;
        QTest::newRow("game: where it is and the word's length")
            << Steps{u"Spill"_s, u"Dyr"_s} << u"A"_s << int(QAccessible::Button)
            << u"Dyr. Rund: 0. Record: 0. Nytt ord med 4 bokstaver"_s;
        QTest::newRow("a letter typed elsewhere: the announcer tells it, not the key")
            << Steps{u"Spill"_s, u"Dyr"_s, u"type:u"_s} << u"A"_s << int(QAccessible::Button) << u""_s;
        QTest::newRow("the focused key's letter: the next key tells it")
            << Steps{u"Spill"_s, u"Dyr"_s, u"type:a"_s} << u"B"_s << int(QAccessible::Button)
            << u"strek strek strek strek, 1 av 10 feil"_s;
        QTest::newRow("two-player round: whose turn it is, the round and the word's length")
            << Steps{u"To spillere"_s, u"type:katt"_s, u"Spill ordet"_s} << u"A"_s << int(QAccessible::Button)
            << u"Spiller 2. Rund: 1. Nytt ord med 4 bokstaver"_s;
        QTest::newRow("solved on the focused key, before the pause for a fresh word")
            << Steps{u"Spill"_s, u"Dyr"_s, u"type:abchund"_s} << u"E"_s << int(QAccessible::Button) << "Løst: HUND";
        QTest::newRow("lost screen") << Steps{u"Spill"_s, u"Dyr"_s, u"type:hubcefgijklm"_s, u"advance:2500"_s}
                                     << u"Ny runde"_s << int(QAccessible::Button)
                                     << "Tiden som kreves: 2 sekunder. Spill vunnet: 0. Record: 0";
        QTest::newRow("two-player result")
            << Steps{u"To spillere"_s, u"type:katt"_s, u"Spill ordet"_s, u"type:kat"_s} << u"Ny runde"_s
            << int(QAccessible::Button) << "Løst: KATT. Poeng Spiller 1: 0. Poeng Spiller 2: 1. Totalt runder: 1";
        QTest::newRow("statistics")
            << Steps{u"Statistikk"_s} << u"Tilbake"_s << int(QAccessible::Button)
            << "Totalt runder: 0. Spill vunnet: 0. Rapte runder: 0. Ingen runder spilt ennå. "
               "Spill en runde, så vokser søylene!. Til startsiden. Tilbaketasten lukker spillet";
        QTest::newRow("word entry") << Steps{u"To spillere"_s} << u"Ord"_s << int(QAccessible::EditableText)
                                    << u"Spiller 1. 0 av 10 tegn"_s;
        QTest::newRow("settings") << Steps{u"Innstillinger"_s} << u"Lyd"_s << int(QAccessible::CheckBox) << u""_s;
    }
    void eachScreenIsHeardAsItComes()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, description);
        QVERIFY(walk(steps));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window()->activeFocusItem());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Description), description);
        QVERIFY(iface->state().focused);
        QVERIFY(iface->state().focusable);
    }

    // Each press is heard once, by one way: the key the focus goes to says it after its own
    // name, or, where the focus stays, the announcer; nothing is left in a description to be
    // read again later, and a letter typed again is answered.
    void eachPressIsHeardOnceWhereTheFocusIs()
    {
        QVERIFY(walk({u"Spill"_s, u"Dyr"_s}));
        const auto description = [this] {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window()->activeFocusItem());
            return iface ? iface->text(QAccessible::Description) : QString();
        };
        ToldTexts announced(window());
        // The last telling since the last look.
        const auto told = [&] {
            const QStringList texts = announced.take();
            return texts.isEmpty() ? QStringLiteral("(not told)") : texts.constLast();
        };

        key(Qt::Key_Return); // A
        QCOMPARE(focused(), QStringLiteral("B"));
        QCOMPARE(description(), QStringLiteral("strek strek strek strek, 1 av 10 feil"));
        QCOMPARE(told(), QStringLiteral("(not told)"));
        key(Qt::Key_Right);
        QCOMPARE(description(), QString());
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("B"));
        QCOMPARE(description(), QString());

        game->type(QStringLiteral("n"));
        QCOMPARE(told(), QStringLiteral("strek strek N strek, 1 av 10 feil"));
        QCOMPARE(description(), QString());
        for (int again = 0; again < 2; ++again) {
            game->type(QStringLiteral("a"));
            QCOMPARE(told(), QStringLiteral("A er allerede prøvd"));
        }
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("Tilbake"));
        QCOMPARE(description(), QString());
        game->type(QStringLiteral("bcefg"));
        QCOMPARE(told(), QStringLiteral("strek strek N strek, 6 av 10 feil"));
        QCOMPARE(focused(), QStringLiteral("Tilbake"));
        QCOMPARE(description(), QString());
        // Back on the keyboard, a letter typed elsewhere takes the last key away: the word row
        // takes the focus and tells the lost word after its own name, not the announcer.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("D")); // B and C went while it was away
        game->type(QStringLiteral("ijkl"));
        QCOMPARE(focused(), QStringLiteral("H U N D"));
        QCOMPARE(description(), QStringLiteral("Ordet var HUND, 10 av 10 feil"));
        QCOMPARE(told(), QStringLiteral("strek strek N strek, 9 av 10 feil"));
        QCOMPARE(told(), QStringLiteral("(not told)"));
    }

    // A look taken apart as it goes tells nothing more: on Qt 6.4 each item left without a
    // parent counts as shown, and a screen reader would say a notification still shown once
    // more, by then without its text, over the next screen.
    void aLeavingLookTellsNothingMore()
    {
        QVERIFY(walk({u"Spill"_s, u"Dyr"_s}));
        ToldTexts announced(window());
        game->type(QStringLiteral("b"));
        QCOMPARE(announced.take(), QStringList{u"strek strek strek strek, 1 av 10 feil"_s});
        QPointer<QQuickItem> announcer = game->findNamed(QStringLiteral("boardAnnouncer"));
        QVERIFY(announcer);
        QList<bool> seen;
        connect(announcer, &QQuickItem::visibleChanged, this,
                [&seen, item = announcer.data()] { seen.append(item->isVisible()); });
        key(Qt::Key_Escape);
        QVERIFY(game->settle());
        QTRY_VERIFY(!announcer);
        QVERIFY2(!seen.contains(true), qPrintable(QString::number(seen.indexOf(true))));
        QCOMPARE(announced.take(), QStringList());
    }

    // F1 and "?" tell the whole board wherever the focus is, each time; the same text is the
    // summary that Tab reaches after the back button.
    void theSummaryKeyAndTheSummaryTellTheWholeBoard()
    {
        QVERIFY(walk({u"Spill"_s, u"Dyr"_s, u"type:ub"_s}));
        const QString summary = u"Dyr. Rund: 0. Record: 0. Ordet har 4 bokstaver: strek U strek strek. "
                                u"Feil bokstav: B. 1 av 10 feil."_s;
        ToldTexts announced(window());
        for (const auto &press : {std::function<void()>([this] { key(Qt::Key_F1); }),
                                  std::function<void()>([this] { game->type(QStringLiteral("?")); }),
                                  std::function<void()>([this] { game->type(QStringLiteral("?")); })}) {
            press();
            QCOMPARE(announced.take(), QStringList{summary});
        }
        QCOMPARE(tabs(2), QStringList({u"Tilbake"_s, summary}));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window()->activeFocusItem());
        QCOMPARE(iface->role(), QAccessible::StaticText);
        game->type(QStringLiteral("h"));
        QCOMPARE(iface->text(QAccessible::Name), QString(summary).replace(u"strek U"_s, u"H U"_s));
    }

    // A notice takes the focus on its button, keeps Tab and the arrows inside it, closes
    // with Enter or Esc and gives the focus back to the row that opened it.
    void aNoticeHoldsTheFocusUntilItsButtonCloses_data()
    {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aNoticeHoldsTheFocusUntilItsButtonCloses()
    {
        QFETCH(int, closeKey);
        game->store().write(StoreKey::ownCategoryNames, makeTextList({u"Tom"_s}));
        game->store().write(StoreKey::ownWordList(QStringLiteral("Tom")), makeTextList({u"Abrakadabra"_s}));
        QVERIFY(walk({u"Spill"_s}));
        for (int i = 0; i < 10; ++i)
            key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Tom"));
        key(Qt::Key_Return);
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("OK"));
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(window()->activeFocusItem());
        QVERIFY(ok && ok->parent());
        QCOMPARE(ok->parent()->role(), QAccessible::AlertMessage);
        QVERIFY(!ok->parent()->text(QAccessible::Name).isEmpty());
        QCOMPARE(ok->text(QAccessible::Description), ok->parent()->text(QAccessible::Name));
        QCOMPARE(tabs(2), QStringList({u"OK"_s, u"OK"_s}));
        key(Qt::Key_Up);
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("OK"));
        key(Qt::Key(closeKey));
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        QCOMPARE(focused(), QStringLiteral("Tom"));
        QVERIFY(ringShown());
    }

    // The rating dialog comes with the focus on its main answer, which says what it asks;
    // Esc closes it and the screen has its focus back.
    void theRatingDialogTakesTheFocusAndGivesItBack()
    {
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("To spillere"));
        RatingPrompt &rating = game->app().rating();
        rating.showDialog();
        QVERIFY(game->settle());
        QTRY_COMPARE(focused(), rating.rateLabel());
        QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(window()->activeFocusItem());
        QVERIFY(answer);
        QCOMPARE(answer->text(QAccessible::Description), rating.message());
        QCOMPARE(tabs(3), QStringList({rating.laterLabel(), rating.declineLabel(), rating.rateLabel()}));
        key(Qt::Key_Escape);
        QVERIFY(game->settle());
        QVERIFY(!rating.dialogVisible());
        QCOMPARE(focused(), QStringLiteral("To spillere"));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    // The rating dialog the chooser opens as it comes back, after a round left by Esc or
    // lost: it takes the keys from the arriving chooser and keeps them past the slide;
    // Tab, the arrows and letters stay inside it; Esc answers it as "Ikke nå" does, and the
    // chooser then has the keys on its first row, where it stood.
    void theRatingDialogTheChooserOpensHoldsTheKeysUntilAnswered_data()
    {
        QTest::addColumn<Steps>("round");
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("Esc out of a game") << Steps{u"Spill"_s, u"Dyr"_s} << int(Qt::Key_Escape);
        QTest::newRow("Ny runde on the lost screen")
            << Steps{u"Spill"_s, u"Dyr"_s, u"type:bcefgijklm"_s, u"advance:2500"_s} << int(Qt::Key_Return);
    }
    void theRatingDialogTheChooserOpensHoldsTheKeysUntilAnswered()
    {
        QFETCH(Steps, round);
        QFETCH(int, leaveKey);
        QVERIFY(walk(round));
        RatingPrompt &rating = game->app().rating();
        rating.setDebugMode(true); // due from now on, so the chooser's next opening asks
        key(Qt::Key(leaveKey));
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().currentScreen()->metaObject()->className(), "chooseGame");
        QVERIFY(rating.dialogVisible());
        QCOMPARE(focused(), rating.rateLabel());
        // Past the slide and a while after, the chooser has not taken the keys back.
        QTest::qWait(600);
        QCOMPARE(focused(), rating.rateLabel());
        QCOMPARE(tabs(3), QStringList({rating.laterLabel(), rating.declineLabel(), rating.rateLabel()}));
        // Nothing reaches the list behind it: not the arrows, not a letter, not Enter.
        const QStringList before = game->navigator().stackNames();
        key(Qt::Key_Down);
        game->type(QStringLiteral("d"));
        QVERIFY(game->settle());
        QVERIFY(rating.dialogVisible());
        QCOMPARE(game->navigator().stackNames(), before);
        key(Qt::Key_Escape);
        QVERIFY(game->settle());
        QVERIFY(!rating.dialogVisible());
        QCOMPARE(rating.significantEvents(), 0); // asked again after a while, as after "Ikke nå"
        QCOMPARE(game->navigator().stackNames(), before);
        QCOMPARE(focused(), QStringLiteral("Land"));
        // Now the keys reach the list.
        key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Dyr"));
    }

    // A notice shown as its screen comes (the home screen's, of a damaged store file) has
    // the keys from the start; Esc answers it as its OK does, and the screen has them then.
    void aNoticeShownAsItsScreenComesHoldsTheKeys()
    {
        game.reset();
        QVERIFY(QDir().mkpath(QFileInfo(PropertyStore::defaultFilePath()).path()));
        QFile file(PropertyStore::defaultFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not a store");
        file.close();
        game = std::make_unique<TestGame>();
        QVERIFY(game->start({360, 640}));
        QVERIFY(game->settle());
        QCOMPARE(focused(), QStringLiteral("OK"));
        QTest::qWait(600);
        QCOMPARE(tabs(2), QStringList({u"OK"_s, u"OK"_s}));
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("OK"));
        key(Qt::Key_Escape);
        QVERIFY(game->settle());
        QVERIFY(game->models().notices.toldOfKeptFile());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
        QCOMPARE(focused(), QStringLiteral("Spill"));
    }

    // A player with only arrows and Enter (a d-pad, a TV remote) reaches every control of a
    // screen: each arrow moves the focus to the control that lies that way, or on along the
    // row or column the control stands in, and stays where nothing is.
    void arrowsAloneReachEveryControl_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<QStringList>("passed");
        const Steps lost{u"Spill"_s, u"Dyr"_s, u"type:bcefgijklm"_s, u"advance:2500"_s};
        QTest::newRow("home, down the column and back up")
            << Steps{} << u"DDDDDDUUUUUU"_s
            << QStringList{u"To spillere"_s, u"Statistikk"_s,  u"Egne kategorier"_s, u"Innstillinger"_s,
                           u"Besøk oss"_s,   u"Besøk oss"_s,   u"Innstillinger"_s,   u"Egne kategorier"_s,
                           u"Statistikk"_s,  u"To spillere"_s, u"Spill"_s,           u"Spill"_s};
        QTest::newRow("home, right and left along the column")
            << Steps{} << u"RRLL"_s << QStringList{u"To spillere"_s, u"Statistikk"_s, u"To spillere"_s, u"Spill"_s};
        QTest::newRow("chooser: from the first row up to the bar and back")
            << Steps{u"Spill"_s} << u"UUDD"_s << QStringList{u"Tilbake"_s, u"Tilbake"_s, u"Land"_s, u"Dyr"_s};
        QTest::newRow("game: from the top row up to Tilbake and back down")
            << Steps{u"Spill"_s, u"Dyr"_s} << u"RUUDD"_s
            << QStringList{u"B"_s, u"Tilbake"_s, u"Tilbake"_s, u"B"_s, u"H"_s};
        QTest::newRow("lost screen") << lost << u"DDUU"_s
                                     << QStringList{u"Meny"_s, u"Meny"_s, u"Ny runde"_s, u"Ny runde"_s};
        QTest::newRow("two-player result")
            << Steps{u"To spillere"_s, u"type:katt"_s, u"Spill ordet"_s, u"type:kat"_s, u"advance:2500"_s} << u"DU"_s
            << QStringList{u"Meny"_s, u"Ny runde"_s};
        QTest::newRow("statistics: its one control")
            << Steps{u"Statistikk"_s} << u"DULR"_s
            << QStringList{u"Tilbake"_s, u"Tilbake"_s, u"Tilbake"_s, u"Tilbake"_s};
        QTest::newRow("settings") << Steps{u"Innstillinger"_s} << u"UDD"_s
                                  << QStringList{u"Tilbake"_s, u"Lyd"_s, u"Lyd"_s};
        QTest::newRow("word entry: the field, its eye, Spill ordet, Tilbake")
            << Steps{u"To spillere"_s} << u"RLDUU"_s
            << QStringList{u"Vis ordet"_s, u"Ord"_s, u"Spill ordet"_s, u"Ord"_s, u"Tilbake"_s};
        QTest::newRow("word list: from the first row up to the bar and back")
            << Steps{u"Egne kategorier"_s, u"Dyr"_s} << u"UD"_s << QStringList{u"Tilbake"_s, u"Legg ord"_s};
        QTest::newRow("category editor: from the first row up to the bar, along it and back")
            << Steps{u"Egne kategorier"_s} << u"URLD"_s
            << QStringList{u"Tilbake"_s, u"Importer liste"_s, u"Tilbake"_s, u"Land"_s};
        QTest::newRow("import: the answers, the name above them, the bar")
            << Steps{u"import:Ku"_s} << u"LRUUD"_s
            << QStringList{u"Avbryt"_s, u"Importer"_s, u"Kategorinavn"_s, u"Tilbake"_s, u"Kategorinavn"_s};
        QTest::newRow("new word: field, Lagre, Tilbake")
            << Steps{u"Egne kategorier"_s, u"Dyr"_s, u"Legg ord"_s} << u"RLDUUD"_s
            << QStringList{u"Lagre"_s, u"Ord"_s, u"Lagre"_s, u"Tilbake"_s, u"Tilbake"_s, u"Ord"_s};
    }
    void arrowsAloneReachEveryControl()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, arrows);
        QFETCH(QStringList, passed);
        QVERIFY(walk(steps));
        const QHash<QChar, Qt::Key> keys{{u'U', Qt::Key_Up},
                                         {u'D', Qt::Key_Down},
                                         {u'L', Qt::Key_Left},
                                         {u'R', Qt::Key_Right}};
        QStringList seen;
        for (const QChar arrow : arrows) {
            key(keys.value(arrow));
            seen.append(focused());
        }
        QCOMPARE(seen, passed);
        QVERIFY(ringShown());
    }

    // Turned, the home buttons stand in a row: Left and Right go along it, Down to the
    // maker's page under it and Up back to the row.
    void homeButtonsInARowTakeLeftAndRight()
    {
        window()->resize(640, 360);
        QVERIFY(game->settle());
        QVERIFY(game->navigator().currentScreen()->property("layout").value<QVariant>().isValid());
        QCOMPARE(focused(), QStringLiteral("Spill"));
        QCOMPARE(moves({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}),
                 QStringList({u"To spillere"_s, u"Statistikk"_s, u"Egne kategorier"_s, u"Innstillinger"_s,
                              u"Innstillinger"_s}));
        QCOMPARE(moves({Qt::Key_Left, Qt::Key_Left, Qt::Key_Down}),
                 QStringList({u"Egne kategorier"_s, u"Statistikk"_s, u"Besøk oss"_s}));
        key(Qt::Key_Up);
        QVERIFY(QStringList({u"To spillere"_s, u"Statistikk"_s, u"Egne kategorier"_s}).contains(focused()));
    }

    // The rating dialog's answers are reached with the arrows, along their row and up and down it.
    void arrowsGoThroughTheRatingDialogsAnswers()
    {
        RatingPrompt &rating = game->app().rating();
        rating.showDialog();
        QVERIFY(game->settle());
        QTRY_COMPARE(focused(), rating.rateLabel());
        QStringList passed;
        for (Qt::Key k :
             {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            key(k);
            passed.append(focused());
        }
        QCOMPARE(passed,
                 QStringList({rating.declineLabel(), rating.laterLabel(), rating.laterLabel(), rating.declineLabel(),
                              rating.rateLabel(), rating.rateLabel(), rating.declineLabel()}));
        QVERIFY(rating.dialogVisible());
    }

    // In a list: Home, End, the page keys, and a letter for the next row that starts with it.
    void listKeysJumpThroughTheRows()
    {
        QVERIFY(walk({u"Spill"_s}));
        QCOMPARE(focused(), QStringLiteral("Land"));
        const auto press = [this](Qt::Key k) {
            key(k);
            return focused();
        };
        QVERIFY(!ringShown());
        QCOMPARE(press(Qt::Key_End), QStringLiteral("Musikere"));
        QVERIFY(ringShown()); // a key that moves the focus shows where it went
        QCOMPARE(press(Qt::Key_Home), QStringLiteral("Land"));
        QStringList typed;
        for (int i = 0; i < 4; ++i) {
            game->type(QStringLiteral("m"));
            typed.append(focused());
        }
        QCOMPARE(typed, QStringList({u"Merker"_s, u"Mat"_s, u"Musikere"_s, u"Merker"_s}));
        game->type(QStringLiteral("K"));
        QCOMPARE(focused(), QStringLiteral("Kjemi"));
        QCOMPARE(press(Qt::Key_Home), QStringLiteral("Land"));
        // A page on: further than one row, not past what was in view, and the row in view.
        press(Qt::Key_PageDown);
        QQuickItem *list = game->findNamed(QStringLiteral("myList"));
        QVERIFY(list);
        const int paged = list->property("currentIndex").toInt();
        QVERIFY2(paged > 1, qPrintable(focused()));
        QQuickItem *row = window()->activeFocusItem();
        QVERIFY(row->height() * paged <= list->height());
        const QRectF onScreen = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        QVERIFY(QRectF(QPointF(0, 0), window()->size()).contains(onScreen));
        QCOMPARE(press(Qt::Key_PageUp), QStringLiteral("Land"));
        // Enter still plays the row the keys went to.
        game->type(QStringLiteral("d"));
        QCOMPARE(focused(), QStringLiteral("Dyr"));
        key(Qt::Key_Return);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
    }

    // The lists follow the focus: the arrows reach the last row and bring it into view.
    void arrowsReachTheLastRowOfAListAndShowIt()
    {
        QVERIFY(walk({u"Spill"_s}));
        for (int i = 0; i < 12; ++i)
            key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("Musikere"));
        QQuickItem *row = window()->activeFocusItem();
        const QRectF onScreen = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        QVERIFY2(QRectF(QPointF(0, 0), window()->size()).contains(onScreen), "the last row is out of view");
        key(Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("Tegneserier"));
    }
};

QTEST_MAIN(KeyboardUiTest)
#include "tst_keyboard_ui.moc"

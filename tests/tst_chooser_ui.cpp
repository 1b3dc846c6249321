/*
 * Runs the game in its window and taps it by the names that a screen reader would find. Each
 * init() starts a new game on the home screen with two own categories added, while the game
 * screens are replaced by an empty probe look. openChooser() goes on from home, and
 * showLostScreen() puts the lost screen in its place. The tests then compare the navigator's stack
 * and the accessible items shown.
 */
#include "GameKeyNames.h"
#include "TestGame.h"
#include "views/ScreenNames.h"
#include "views/play/chooseGame.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Stands in for the game screens, which are not this test's concern.
class ProbeGame : public Screen
{
public:
    using Screen::Screen;
};
} // namespace

// The chooser and the lost screen in the real window, offscreen, tapped like a player would.
class ChooserUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Holds the probe's QML file for the whole run, apart from the folder used for the game's
    // data.
    QTemporaryDir looks;
    QUrl probeLook;
    std::unique_ptr<TestGame> game;

    // Searches depth first, starting with the item itself, and gives the first match or null. It
    // follows the visual children, because items made by a view need not be QObject children of
    // it.
    static QQuickItem *named(QQuickItem *item, const QString &objectName)
    {
        if (item->objectName() == objectName)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = named(child, objectName))
                return found;
        return nullptr;
    }
    // Looked up anew on each call, since the chooser and its list are built again after a game and
    // a kept pointer would no longer be valid.
    QQuickItem *list() const { return named(game->window()->contentItem(), QStringLiteral("myList")); }
    // Scrolls the chooser's list until the row is wholly in view.
    void showRow(int row)
    {
        // A list view creates items only for rows in or near its visible part, so a row further
        // down has to be scrolled to before it can be found by name.
        QQuickItem *view = list();
        QVERIFY(view);
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
        QVERIFY(game->settle());
    }
    // Null when nothing on screen has this name, so callers check the result before they use it.
    QAccessibleInterface *accessible(const QString &name) const
    {
        QQuickItem *item = game->findAccessible(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // Needs the home screen in front. "Spill" replaces it, so the chooser is then alone on the
    // stack.
    void openChooser()
    {
        QVERIFY(game->tap(QStringLiteral("Spill")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
    }
    // Takes the home screen off first, so that the lost screen stands alone. The list holds the
    // seconds taken, the games won and the key under which the record is stored.
    void showLostScreen(const QVariantList &result)
    {
        game->navigator().pop();
        game->navigator().push(ScreenName::VerlorenView, result);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::VerlorenView}));
    }

private slots:
    // Runs once before the first init(), which registers screens with the file written here.
    void initTestCase()
    {
        probeLook = QUrl::fromLocalFile(looks.filePath(QStringLiteral("Probe.qml")));
        QFile file(probeLook.toLocalFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { required property QtObject view }\n");
    }
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
        // Built only after the data folder has been set, and the probes below are registered
        // before start().
        game = std::make_unique<TestGame>();
        for (const QString &name : {ScreenName::gameView, ScreenName::ownCategoryView})
            game->navigator().registerScreen<ProbeGame>(name, probeLook);
        QVERIFY(game->start());
        // The home screen has seeded the store; add own categories after the built-in ones.
        game->store().write(StoreKey::ownCategoryNames, makeTextList({u"Biler"_s, u"Tom"_s}));
        game->store().write(StoreKey::ownWordList(QStringLiteral("Biler")), makeTextList({u"Volvo"_s, u"Saab"_s}));
        game->store().write(StoreKey::ownWordList(QStringLiteral("Tom")), makeTextList({u"Abrakadabra"_s}));
    }
    void cleanup() { game.reset(); }

    void tappedRowOpensItsGameAboveTheChooser_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("description");
        // The rows sit on the borders: 0 and 9 are the first and last built-in ones, 10 is the
        // first own one.
        QTest::newRow("first built-in") << "Land" << 0 << ScreenName::gameView << "Laender"
                                        << "Land over hele verden";
        QTest::newRow("last built-in") << "Musikere" << 9 << ScreenName::gameView << "Musiker"
                                       << "Kjente musikere";
        QTest::newRow("own") << "Biler" << 10 << ScreenName::ownCategoryView << "Biler"
                             << "Din egen kategori: Biler";
    }
    void tappedRowOpensItsGameAboveTheChooser()
    {
        QFETCH(QString, title);
        QFETCH(int, row);
        QFETCH(QString, screen);
        QFETCH(QString, data);
        QFETCH(QString, description);
        openChooser();
        QVERIFY(game->findAccessible(QStringLiteral("Dyr")));
        QVERIFY(list());
        QAccessibleInterface *listInterface = QAccessible::queryAccessibleInterface(list());
        QVERIFY(listInterface);
        QCOMPARE(listInterface->role(), QAccessible::List);
        QCOMPARE(listInterface->text(QAccessible::Name), QStringLiteral("Kategorier"));

        // Comes before the lookup by title, which finds nothing while the row has no item.
        showRow(row);
        QAccessibleInterface *rowInterface = accessible(title);
        QVERIFY(rowInterface);
        QCOMPARE(rowInterface->role(), QAccessible::ListItem);
        QCOMPARE(rowInterface->text(QAccessible::Description), description);
        QVERIFY(game->tap(title));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, screen}));
        QCOMPARE(game->navigator().currentScreen()->dataValue(), QVariant(data));
        // The back key shows the chooser again, built afresh.
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        QVERIFY(game->findAccessible(QStringLiteral("Land")));
    }

    void backButtonLeadsHome()
    {
        openChooser();
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
        QVERIFY(game->findAccessible(QStringLiteral("Spill")));
    }

    void aCategoryWithNothingToPlayShowsANoticeThatOkOrTheBackKeyCloses()
    {
        openChooser();
        const QString notice = chooseGame::nothingToPlayNotice(QStringLiteral("Tom"));
        // Both ways of closing run in the same game, so the second round also shows that the
        // notice can come up again.
        for (bool byBackKey : {false, true}) {
            showRow(11);
            QVERIFY(game->tap(QStringLiteral("Tom")));
            QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
            // The notice's text, inside an alert a screen reader announces.
            QAccessibleInterface *shown = accessible(notice);
            QVERIFY(shown);
            // The notice is found by its text item; the alert is the parent, and it carries the
            // same words as its name.
            QVERIFY(shown->parent());
            QCOMPARE(shown->parent()->role(), QAccessible::AlertMessage);
            QCOMPARE(shown->parent()->text(QAccessible::Name), notice);
            if (byBackKey) {
                QTest::keyClick(game->window(), Qt::Key_Escape);
                QVERIFY(game->settle());
            } else {
                QVERIFY(game->tap(QStringLiteral("OK")));
            }
            QVERIFY(!game->findAccessible(notice));
            // Matters most for the back key, which has to close the notice without leaving the
            // chooser as well.
            QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame}));
        }
        // The chooser takes taps again.
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    void lostScreenShowsTheResultAndLeadsOn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("new round") << "Ny runde" << ScreenName::chooseGame;
        QTest::newRow("menu") << "Meny" << ScreenName::quibbet_esHomeView;
    }
    void lostScreenShowsTheResultAndLeadsOn()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        // The result carries only the record's key, so the number shown has to come from the
        // store. With 2 games won against a stored 4, the record stays 4.
        game->store().write(StoreKey::record(QStringLiteral("Biler")), 4);
        showLostScreen({17, 2, StoreKey::record(QStringLiteral("Biler"))});
        // Label and number form one accessible name, line break included, so the text must match
        // exactly.
        QVERIFY(game->findAccessible(QStringLiteral("Tiden som kreves: \n17 sekunder")));
        QVERIFY(game->findAccessible(QStringLiteral("Spill vunnet: \n2")));
        QVERIFY(game->findAccessible(QStringLiteral("Record: \n4")));
        QVERIFY(game->tap(button));
        QCOMPARE(game->navigator().stackNames(), QStringList({screen}));
    }
};

// A real window needs a GUI application, so the guiless main would not do here.
QTEST_MAIN(ChooserUiTest)
#include "tst_chooser_ui.moc"

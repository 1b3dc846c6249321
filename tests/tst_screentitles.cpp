/*
 * Compares the titles, page names and back descriptions of the screens with fixed texts, and then
 * follows the back button and the back key to see where they end. Most checks use Game, which has
 * a navigator and the registered screens but no window; one drives a TestGame by taps and asks the
 * accessibility interface what a reader would get. Navigation takes two steps: a push or a way
 * back is requested, then processPending carries it out, and only then is the stack read. The
 * tests build their own game or navigator, so they share nothing but the temporary data folder.
 */
#include "TestGame.h"
#include "TestServices.h"
#include "app/ScreenCatalog.h"
#include "framework/ScreenNavigator.h"
#include "framework/ScreenTitles.h"
#include "views/ScreenNames.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// What each screen is called, by the window and a screen reader, and where its back
// button and the back key say they lead, on the real screens without a window.
class ScreenTitlesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A game without a window: the navigator comes from TestServices, and the screens must be
    // registered with it before the first push, which the constructor sees to.
    struct Game : TestServices
    {
        Game()
        {
            registerScreens(navigator);
            random.fallback = 0.5; // the game screens deal: any word serves
        }
        // Pushes the screens one on top of the other; the last is on top.
        Screen *stacked(const QStringList &screens, const QVariant &topData = {})
        {
            // Only the top screen gets topData, the ones below an empty value. For chooseGame and
            // gameView with "Tiere", i = 0 pushes the chooser with nothing and i = 1 pushes the
            // game with "Tiere".
            for (qsizetype i = 0; i < screens.size(); ++i)
                navigator.push(screens[i], i + 1 == screens.size() ? topData : QVariant());
            // One call carries out all the pushes requested above, so the current screen is read
            // after it.
            navigator.processPending();
            return navigator.currentScreen();
        }
    };

private slots:
    // QTest runs this once before the other test functions, so the folder is set before any game
    // is built; dir is a member and lives as long as the test object.
    void initTestCase() { TestGame::useTemporaryDataFolder(dir); }

    void everyScreenIsCalledByItsTitle_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("windowTitle");
        // The screen's name is also the row's name, so a failure tells which screen it was.
        const auto row = [](const QString &screen, const QVariant &data, const QString &title, const QString &window) {
            QTest::newRow(qPrintable(screen)) << screen << data << title << window;
        };
        // The home screen is the exception: it has a title of its own, but the window shows the
        // game's name alone instead of "Startsiden – Quibbet".
        row(ScreenName::quibbet_esHomeView, {}, u"Startsiden"_s, u"Quibbet"_s);
        row(ScreenName::chooseGame, {}, u"Selecteer een categorie"_s, u"Selecteer een categorie – Quibbet"_s);
        // Here the title comes from the data: the category key "Tiere" is shown by its display
        // name "Dyr". In the next row the player's own category "Biler" is its own title.
        row(ScreenName::gameView, u"Tiere"_s, u"Dyr"_s, u"Dyr – Quibbet"_s);
        row(ScreenName::ownCategoryView, u"Biler"_s, u"Biler"_s, u"Biler – Quibbet"_s);
        // Data does not have to change the title: this screen takes a list of three values and is
        // still called "Ergebnis", as the two-player screen below keeps its title whatever word it
        // gets.
        row(ScreenName::VerlorenView, QVariantList{12, 3, u"aktuellerRekordTiere"_s}, u"Ergebnis"_s,
            u"Ergebnis – Quibbet"_s);
        row(ScreenName::zweispielerView, {}, u"Ordet skrive"_s, u"Ordet skrive – Quibbet"_s);
        row(ScreenName::MultiplayerView, u"Hus"_s, u"To spillere"_s, u"To spillere – Quibbet"_s);
        row(ScreenName::ErgebnisMultiplayerView, {}, u"Resultat"_s, u"Resultat – Quibbet"_s);
        row(ScreenName::StatistikView, {}, u"Statistikk"_s, u"Statistikk – Quibbet"_s);
        row(ScreenName::Einstellungen, {}, u"Innstillinger"_s, u"Innstillinger – Quibbet"_s);
        row(ScreenName::editKategorien, {}, u"Kategorier"_s, u"Kategorier – Quibbet"_s);
        row(ScreenName::addNewCategory, {}, u"Ny kategori"_s, u"Ny kategori – Quibbet"_s);
        row(ScreenName::editWords, {}, u"Ord"_s, u"Ord – Quibbet"_s);
        row(ScreenName::addNewWord, {}, u"Legg ord"_s, u"Legg ord – Quibbet"_s);
        row(ScreenName::editTheWord, u"volvo"_s, u"Redigere ord"_s, u"Redigere ord – Quibbet"_s);
    }
    void everyScreenIsCalledByItsTitle()
    {
        QFETCH(QString, screen);
        QFETCH(QVariant, data);
        QFETCH(QString, title);
        QFETCH(QString, windowTitle);
        Game game;
        Screen *shown = game.stacked({screen}, data);
        // QVERIFY leaves the function when it fails, so a screen that was not made is reported
        // here and not dereferenced below.
        QVERIFY(shown);
        QCOMPARE(shown->title(), title);
        QCOMPARE(shown->windowTitle(), windowTitle);
    }

    // Every screen the game has declares its title, and a way back to it says where it leads.
    void noScreenIsLeftUntitled()
    {
        ScreenNavigator navigator;
        registerScreens(navigator);
        const QStringList screens = navigator.screenNames();
        // The two screens passed over take their title from the data they are shown with, so their
        // name alone gives no place to lead back to.
        for (const QString &screen : screens)
            if (screen != ScreenName::gameView && screen != ScreenName::ownCategoryView)
                QVERIFY2(!navigator.placeOf(screen).isEmpty(), qPrintable(screen));
    }

    // The description names where the button leads, and the back key where it goes
    // instead; the button and the key then lead there.
    void theBackButtonSaysWhereItLeads_data()
    {
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("buttonLeadsTo");
        QTest::addColumn<QString>("keyLeadsTo");
        // Stands in the key's column for no screen at all: the test then expects a request to
        // quit.
        const QString quits;
        // The button leads home even though home is not on the stack, while the key finds nothing
        // underneath and quits. As the two differ, the description has a second sentence for the
        // key.
        QTest::newRow("the chooser alone")
            << QStringList{ScreenName::chooseGame} << QVariant() << u"Til startsiden. Tilbaketasten lukker spillet"_s
            << ScreenName::quibbet_esHomeView << quits;
        // The key takes off one screen and uncovers the lower chooser; the button passes over that
        // one and goes home.
        QTest::newRow("the chooser over the chooser a game left")
            << QStringList{ScreenName::chooseGame, ScreenName::chooseGame} << QVariant()
            << u"Til startsiden. Tilbaketasten går til Selecteer een categorie"_s << ScreenName::quibbet_esHomeView
            << ScreenName::chooseGame;
        // Button and key lead to the same screen here, so the description names it once and says
        // nothing of the key.
        QTest::newRow("the settings over home")
            << QStringList{ScreenName::quibbet_esHomeView, ScreenName::Einstellungen} << QVariant()
            << u"Til startsiden"_s << ScreenName::quibbet_esHomeView << ScreenName::quibbet_esHomeView;
        QTest::newRow("the word entry alone")
            << QStringList{ScreenName::zweispielerView} << QVariant()
            << u"Til startsiden. Tilbaketasten lukker spillet"_s << ScreenName::quibbet_esHomeView << quits;
        QTest::newRow("a game over the chooser")
            << QStringList{ScreenName::chooseGame, ScreenName::gameView} << QVariant(u"Tiere"_s)
            << u"Til Selecteer een categorie"_s << ScreenName::chooseGame << ScreenName::chooseGame;
        QTest::newRow("the word list over its editor")
            << QStringList{ScreenName::quibbet_esHomeView, ScreenName::editKategorien, ScreenName::editWords}
            << QVariant() << u"Til Kategorier"_s << ScreenName::editKategorien << ScreenName::editKategorien;
        QTest::newRow("the change of a word")
            << QStringList{ScreenName::editKategorien, ScreenName::editWords, ScreenName::editTheWord}
            << QVariant(u"volvo"_s) << u"Til Ord"_s << ScreenName::editWords << ScreenName::editWords;
        QTest::newRow("a new category") << QStringList{ScreenName::editKategorien, ScreenName::addNewCategory}
                                        << QVariant() << u"Til Kategorier"_s << ScreenName::editKategorien
                                        << ScreenName::editKategorien;
    }
    void theBackButtonSaysWhereItLeads()
    {
        QFETCH(QStringList, stack);
        QFETCH(QVariant, data);
        QFETCH(QString, description);
        QFETCH(QString, buttonLeadsTo);
        QFETCH(QString, keyLeadsTo);
        {
            // The first game lives only in this block. Going back changes the stack, so the key is
            // tried on a second game built from the same row.
            Game game;
            Screen *shown = game.stacked(stack, data);
            QCOMPARE(shown->backDescription(), description);
            // As the look calls it.
            QVERIFY(QMetaObject::invokeMethod(shown, "backHanlder"));
            game.navigator.processPending();
            QCOMPARE(game.navigator.stackNames().last(), buttonLeadsTo);
        }
        Game game;
        game.stacked(stack, data);
        // The spy has to listen before the key is pressed, or a quit request sent at once would be
        // missed.
        QSignalSpy quit(&game.navigator, &ScreenNavigator::quitRequested);
        game.navigator.backKey();
        game.navigator.processPending();
        if (keyLeadsTo.isEmpty())
            QCOMPARE(quit.count(), 1);
        else
            QCOMPARE(game.navigator.stackNames().last(), keyLeadsTo);
    }

    // In the real window: its title is the screen's on top, and the look is a page named
    // by it, which a screen reader says as the screen comes.
    void theWindowAndThePageAreCalledByTheScreenOnTop()
    {
        TestGame game;
        QVERIFY(game.start());
        // Looks up the current item at each call, because every step below brings another look; an
        // interface kept from an earlier step would belong to a screen that was left.
        const auto page = [&] {
            QQuickItem *look = game.findNamed(u"screens"_s)->property("currentItem").value<QQuickItem *>();
            return look ? QAccessible::queryAccessibleInterface(look) : nullptr;
        };
        QCOMPARE(game.window()->title(), u"Quibbet"_s);
        // The control tapped, the screen's title, and its page's name where it says more.
        const QList<std::tuple<QString, QString, QString>> steps = {
            {u"Spill"_s, u"Selecteer een categorie"_s, {}},
            {u"Tilbake"_s, u"Startsiden"_s, {}},
            {u"To spillere"_s, u"Ordet skrive"_s, u"Ordet skrive, Spiller 1"_s},
            {u"Tilbake"_s, u"Startsiden"_s, {}},
            {u"Egne kategorier"_s, u"Kategorier"_s, {}},
            {u"Din egen kategori"_s, u"Ny kategori"_s, {}},
        };
        for (const auto &[control, title, pageName] : steps) {
            game.scrollTo(control); // a row below the fold; the other screens have no list
            QVERIFY2(game.tap(control), qPrintable(control));
            QVERIFY(game.settle());
            // Home is passed as an empty title, which has to give the plain "Quibbet" seen at the
            // start; other titles go in as they are.
            QCOMPARE(game.window()->title(), ScreenTitle::windowTitle(title == u"Startsiden"_s ? QString() : title));
            QAccessibleInterface *look = page();
            QVERIFY(look);
            QCOMPARE(look->role(), QAccessible::PageTab);
            // An empty page name means the page is called by the title. Only the word entry adds
            // to it: its page also names the player, while the window keeps "Ordet skrive".
            QCOMPARE(look->text(QAccessible::Name), pageName.isEmpty() ? title : pageName);
        }
    }

    // The statistics' only control says the columns before where it leads.
    void theStatisticsBackButtonSaysTheColumnsFirst()
    {
        Game game;
        Screen *shown = game.stacked({ScreenName::StatistikView});
        // Only the start and the end are compared, so what stands between them is left open. The
        // screen is alone on the stack, hence the same ending as for the chooser alone.
        QVERIFY(shown->backDescription().startsWith(u"Totalt runder: 0. Spill vunnet: 0. Rapte runder: 0."_s));
        QVERIFY(shown->backDescription().endsWith(u". Til startsiden. Tilbaketasten lukker spillet"_s));
    }
};

// Makes the application object with GUI support that the window test needs. The moc file is
// included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ScreenTitlesTest)
#include "tst_screentitles.moc"

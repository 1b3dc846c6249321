/*
 * Drives the category chooser inside a ScreenHarness that supplies the store, the navigator, the
 * rating prompt and the screen metrics. Most tests seed the store, open the chooser through
 * openChooser() and pass a row number to myList_changeHandler(), as a tap would. They call
 * settle() before reading the navigator's stack, then compare the stack, the data handed to the
 * top screen and the number of significant events. The order matters: what the chooser reads on
 * opening, such as category names or the prompt's settings, has to be in place before it opens.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/play/chooseGame.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The screens a chooser can lead to. They are registered as probes, so the chooser is the only
// real screen in these tests.
const QStringList neighbours{ScreenName::quibbet_esHomeView, ScreenName::gameView, ScreenName::ownCategoryView};

// A store as the home screen leaves it, with own categories that each hold a word.
void seedWithOwn(PropertyStore &store, const QStringList &ownNames)
{
    GameKeys::seed(store);
    store.write(StoreKey::ownCategoryNames, makeTextList(ownNames));
    for (const QString &name : ownNames)
        store.write(StoreKey::ownWordList(name), makeTextList({QStringLiteral("Eksempel")}));
}

QStringList titles(const CategoryListModel &list)
{
    QStringList result;
    for (const CategoryListEntry &entry : list.entries())
        result.append(entry.highscoreName);
    return result;
}

// Both title and kind are needed, because an own category may carry a built-in title such as
// "Dyr". The match respects case, so "Dyr" and "dyr" are different rows. Without a match the
// result is -1, a row for which the chooser opens nothing.
int rowTitled(const CategoryListModel &list, const QString &title, bool own)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.entryAt(row)->highscoreName == title && list.entryAt(row)->isOwn() == own)
            return row;
    return -1;
}
} // namespace

// The category chooser on a real store: its rows, where a tapped row leads, and the rating prompt.
class ChooseGameTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHarness> h;
    // Qt's own checks of a list model, over every opened list for the rest of the test.
    std::unique_ptr<QAbstractItemModelTester> modelCheck;

    // Seeds the store before the screen opens, because the rows are built from the stored names
    // during set-up. The result is null if the screen did not open as a chooser, and then no model
    // tester is attached.
    chooseGame *openChooser(const QStringList &ownNames = {})
    {
        seedWithOwn(h->store, ownNames);
        auto *chooser = h->openAs<chooseGame>(ScreenName::chooseGame);
        if (chooser)
            modelCheck = std::make_unique<QAbstractItemModelTester>(
                chooser->myList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return chooser;
    }

private slots:
    void init()
    {
        // A new harness for each test, so stack, store and event count start afresh. Registrations
        // belong to the harness and have to be made again with it.
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<chooseGame>(ScreenName::chooseGame);
        h->registerProbes(neighbours);
    }
    void cleanup()
    {
        // The tester watches the model of a chooser that the harness holds, so it goes first.
        modelCheck.reset();
        h.reset();
    }

    void rowsBuiltAgainKeepTheModelsRules()
    {
        auto *chooser = openChooser({QStringLiteral("Fly")});
        QVERIFY(chooser);
        // The table's size is used instead of a fixed number, so this test holds when a built-in
        // category is added.
        const int builtIn = int(Categories::builtIn().size());
        QCOMPARE(chooser->myList()->rowCount(), builtIn + 1);
        // Built again on every set-up, as when the chooser comes back: more rows, then fewer.
        for (const QStringList &own : {QStringList{u"Fly"_s, u"Biler"_s, u"Båter"_s}, QStringList{}}) {
            seedWithOwn(h->store, own);
            // Calls set-up on the open chooser, so the tester attached in openChooser() sees the
            // same model change. With ten built-in categories the row count goes from 11 to 13 and
            // then to 10.
            chooser->setUp();
            QCOMPARE(chooser->myList()->rowCount(), builtIn + int(own.size()));
        }
    }

    void listsTheBuiltInCategoriesInTableOrderThenTheOwnOnes_data()
    {
        // The column holds a raw StoreValue so that a row can also store something that is not a
        // list, or nothing at all.
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QStringList>("own");
        QTest::newRow("none") << StoreValue(makeTextList()) << QStringList();
        QTest::newRow("in the order made, named like built-in ones")
            << StoreValue(makeTextList({u"Biler"_s, u"Dyr"_s, u"dyr"_s}))
            << QStringList({u"Biler"_s, u"Dyr"_s, u"dyr"_s});
        QTest::newRow("absent") << StoreValue() << QStringList();
        QTest::newRow("a text instead of a list") << StoreValue("Biler") << QStringList();
        QTest::newRow("a number instead of a list") << StoreValue(5) << QStringList();
        QTest::newRow("empty names are skipped")
            << StoreValue(makeTextList({u""_s, u"Biler"_s, u""_s, u"Fly"_s})) << QStringList({u"Biler"_s, u"Fly"_s});
        // The first occurrence keeps its place: Biler, Fly, Biler becomes Biler, Fly.
        QTest::newRow("a repeated name is listed once")
            << StoreValue(makeTextList({u"Biler"_s, u"Fly"_s, u"Biler"_s})) << QStringList({u"Biler"_s, u"Fly"_s});
    }
    void listsTheBuiltInCategoriesInTableOrderThenTheOwnOnes()
    {
        QFETCH(StoreValue, stored);
        QFETCH(QStringList, own);
        // Seeds by hand, since openChooser() takes only a list of names and could not store a
        // number or a text in their place.
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, stored);
        auto *chooser = h->openAs<chooseGame>(ScreenName::chooseGame);
        QVERIFY(chooser);
        const CategoryListModel &list = *chooser->myList();

        // The titles are written out here and not taken from the table, so a changed title or
        // order in the table shows up as a failure.
        QCOMPARE(titles(list), QStringList({u"Land"_s, u"Dyr"_s, u"Kjendiser"_s, u"Merker"_s, u"Mat"_s, u"Byer"_s,
                                            u"Kjemi"_s, u"Sportsmann"_s, u"Tegneserier"_s, u"Musikere"_s})
                                   + own);
        for (int row = 0; row < 10; ++row) {
            const BuiltInCategory &category = Categories::builtIn().at(row);
            QCOMPARE(list.entryAt(row)->picture, category.icon);
            QCOMPARE(list.entryAt(row)->highscoreNameDesc, category.description);
            QVERIFY(!list.entryAt(row)->isOwn());
        }
        // What the look reads, by the role names it uses.
        const QHash<int, QByteArray> roles = list.roleNames();
        // Own rows follow the ten built-in ones, so row 10 belongs to own.at(0) and row 11 to
        // own.at(1).
        for (int row = 10; row < list.count(); ++row) {
            const QModelIndex index = list.index(row);
            const QString &name = own.at(row - 10);
            // The look knows roles by name; roles.key() turns the name back into the number that
            // data() expects.
            QCOMPARE(list.data(index, roles.key("picture")).toString(), QStringLiteral("eigene"));
            QCOMPARE(list.data(index, roles.key("highscoreName")).toString(), name);
            QCOMPARE(list.data(index, roles.key("highscoreNameDesc")).toString(), u"Din egen kategori: "_s + name);
            QCOMPARE(list.data(index, roles.key("isOwn")).toBool(), true);
        }
        QCOMPARE(h->store.read(StoreKey::ownCategoryNames), stored); // the chooser writes nothing
    }

    void theTappedRowDecidesWhichGameOpens_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("data");
        // A built-in game receives the category's key, which differs from the title in these three
        // rows. An own game receives the name itself, in its exact spelling.
        QTest::newRow("built-in Dyr") << "Dyr" << false << ScreenName::gameView << "Tiere";
        QTest::newRow("built-in Kjendiser") << "Kjendiser" << false << ScreenName::gameView << "Promis";
        QTest::newRow("built-in Musikere") << "Musikere" << false << ScreenName::gameView << "Musiker";
        QTest::newRow("own Dyr") << "Dyr" << true << ScreenName::ownCategoryView << "Dyr";
        QTest::newRow("own dyr") << "dyr" << true << ScreenName::ownCategoryView << "dyr";
        QTest::newRow("own Biler") << "Biler" << true << ScreenName::ownCategoryView << "Biler";
    }
    void theTappedRowDecidesWhichGameOpens()
    {
        QFETCH(QString, title);
        QFETCH(bool, own);
        QFETCH(QString, screen);
        QFETCH(QString, data);
        // Three titles that are easily confused stand in one list: the built-in "Dyr", the own
        // "Dyr" and the own "dyr". Only the row number tells the chooser which one was meant.
        chooseGame *chooser = openChooser({u"Dyr"_s, u"dyr"_s, u"Biler"_s});
        const int row = rowTitled(*chooser->myList(), title, own);
        // A missing row would give -1, and the checks further down would then fail with a less
        // telling message.
        QVERIFY(row >= 0);
        chooser->myList_changeHandler(row);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, screen}));
        QCOMPARE(h->topData(), QVariant(data));
        QCOMPARE(h->rating.significantEvents(), 1);
    }

    void everySelectionReportsOneSignificantEventWhenTheServiceIsSupported_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::newRow("supported") << true;
        QTest::newRow("not supported") << false;
    }
    void everySelectionReportsOneSignificantEventWhenTheServiceIsSupported()
    {
        QFETCH(bool, supported);
        // Support is fixed when the harness is built, so the one from init() is replaced and the
        // screens are registered anew. No chooser has been opened yet, so no tester refers to the
        // old harness.
        h = std::make_unique<ScreenHarness>(supported);
        h->registerScreen<chooseGame>(ScreenName::chooseGame);
        h->registerProbes(neighbours);
        chooseGame *chooser = openChooser({u"Biler"_s});
        chooser->myList_changeHandler(0);
        h->settle();
        QCOMPARE(h->rating.significantEvents(), supported ? 1 : 0);
        // Back from the game to a fresh chooser, and an own category this time.
        h->navigator.pop();
        h->settle();
        // The chooser is built afresh on the way back, so the pointer from before the game must
        // not be used any more.
        chooser = qobject_cast<chooseGame *>(h->navigator.currentScreen());
        QVERIFY(chooser);
        chooser->myList_changeHandler(rowTitled(*chooser->myList(), QStringLiteral("Biler"), true));
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::ownCategoryView}));
        // The count runs on over both choosers: one event for the built-in row and one for the own
        // row.
        QCOMPARE(h->rating.significantEvents(), supported ? 2 : 0);
        QVERIFY(!h->rating.dialogVisible());
    }

    void theRatingDialogIsAskedForOnOpeningOnlyWhenItsConditionsAreMet_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("conditionsMet");
        QTest::newRow("met") << true << true;
        QTest::newRow("not met") << true << false;
        QTest::newRow("not supported") << false << true;
    }
    void theRatingDialogIsAskedForOnOpeningOnlyWhenItsConditionsAreMet()
    {
        QFETCH(bool, supported);
        QFETCH(bool, conditionsMet);
        h = std::make_unique<ScreenHarness>(supported);
        h->registerScreen<chooseGame>(ScreenName::chooseGame);
        h->registerProbes(neighbours);
        // The prompt's debug mode meets its conditions at once; a new player meets none.
        h->rating.setDebugMode(conditionsMet);
        // The prompt is asked for while the chooser opens, so both the mode and this spy have to
        // be set before that.
        QSignalSpy displayed(&h->rating, &RatingPrompt::dialogDisplayed);
        chooseGame *chooser = openChooser();
        QCOMPARE(h->rating.dialogVisible(), supported && conditionsMet);
        QCOMPARE(displayed.count(), supported && conditionsMet ? 1 : 0);

        // A selection never asks, even with the conditions still met.
        h->rating.cancel();
        // The conditions still hold after the dialog was cancelled. This is what gives the checks
        // below their meaning: a dialog that stays away is not explained by unmet conditions.
        QVERIFY(h->rating.conditionsMet() == (supported && conditionsMet));
        chooser->myList_changeHandler(1);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        QVERIFY(!h->rating.dialogVisible());
        // The same count as after opening, so the selection did not show the dialog even for a
        // moment.
        QCOMPARE(displayed.count(), supported && conditionsMet ? 1 : 0);
    }

    // While the rating dialog is open a row opens nothing and counts nothing: a screen
    // reader can press a row the dialog covers.
    void aRowBehindTheRatingDialogOpensNothing()
    {
        h->rating.setDebugMode(true);
        chooseGame *chooser = openChooser();
        QVERIFY(h->rating.dialogVisible());
        chooser->myList_changeHandler(1);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        QCOMPARE(h->rating.significantEvents(), 0);
        h->rating.later();
        // The same row as before now opens its game, which shows that the dialog alone held it
        // back.
        chooser->myList_changeHandler(1);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
    }

    // The event that meets the prompt's conditions comes with a selection; the prompt
    // must not cover the game whose stopwatch has just started, so it waits for the
    // chooser's next opening.
    void thePromptDueAfterASelectionWaitsForTheChooser()
    {
        h->rating.setAutoPrompt(true);
        // One event is enough, so the first selection below is the one that makes the prompt due.
        h->rating.setEventsUntilPrompt(1);
        h->rating.setDebugMode(true); // launches and days of play count as met
        chooseGame *chooser = openChooser();
        h->rating.cancel(); // the prompt of this opening, answered "not now"
        QVERIFY(!h->rating.dialogVisible());

        chooser->myList_changeHandler(0);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        // The prompt is due at this point, yet the next line finds no dialog above the game.
        QVERIFY(h->rating.conditionsMet());
        QVERIFY(!h->rating.dialogVisible());

        h->navigator.pop();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        QVERIFY(h->rating.dialogVisible());
    }

    void aCategoryWithNoWordToDealOpensNothingAndSaysSo_data()
    {
        QTest::addColumn<QString>("category");
        // For an own category the list key is the name itself. A built-in one keeps its words
        // under another key, as "Dyr" does under "WoerterTiere".
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<StoreValue>("words");
        QTest::addColumn<bool>("opens");
        const QString own = QStringLiteral("Tom");
        QTest::newRow("own, list missing") << own << own << StoreValue() << false;
        QTest::newRow("own, a text") << own << own << StoreValue("Eksempel") << false;
        QTest::newRow("own, a number") << own << own << StoreValue(3) << false;
        QTest::newRow("own, empty list") << own << own << StoreValue(makeTextList()) << false;
        QTest::newRow("own, only long words")
            << own << own << StoreValue(makeTextList({u"Sommerfuglene"_s, u"Abrakadabra"_s})) << false;
        // The marker is recognised in any mix of upper and lower case, so a list of nothing else
        // counts as empty.
        QTest::newRow("own, only markers")
            << own << own << StoreValue(makeTextList({u"nix"_s, u"NIX"_s, u"Nix"_s})) << false;
        QTest::newRow("own, long, marker and empty")
            << own << own << StoreValue(makeTextList({u"Abrakadabra"_s, u"nIx"_s, u""_s})) << false;
        // Three different reasons: the accented letter in "Café", the blank in "Rock n" and the
        // digits in "R2D2".
        QTest::newRow("own, only letters the keyboard lacks")
            << own << own << StoreValue(makeTextList({u"Café"_s, u"Rock n"_s, u"R2D2"_s})) << false;
        // A single playable word is enough, however many others are left out, and two letters are
        // not too few.
        QTest::newRow("own, one good word among them")
            << own << own << StoreValue(makeTextList({u"Abrakadabra"_s, u"nix"_s, u"Ku"_s})) << true;
        QTest::newRow("built-in, emptied") << "Dyr"
                                           << "WoerterTiere" << StoreValue(makeTextList()) << false;
        QTest::newRow("built-in, not a list") << "Dyr"
                                              << "WoerterTiere" << StoreValue(7) << false;
    }
    void aCategoryWithNoWordToDealOpensNothingAndSaysSo()
    {
        QFETCH(QString, category);
        QFETCH(QString, listKey);
        QFETCH(StoreValue, words);
        QFETCH(bool, opens);
        chooseGame *chooser = openChooser({u"Biler"_s, u"Tom"_s});
        // Written after the chooser has opened, so the words have to be judged at the moment of
        // the tap and not from what set-up found.
        h->store.write(listKey, words);
        // Taken after the write above, so a later difference can only come from the tap.
        const QStringList keysBefore = h->store.keys();
        QSignalSpy noticeChanged(chooser->noticeDialog(), &ScreenNotice::textChanged);

        const bool own = category == QLatin1String("Tom");
        chooser->myList_changeHandler(rowTitled(*chooser->myList(), category, own));
        h->settle();
        if (opens) {
            // The row with a playable word ends here; the rest of the test is about the notice.
            QCOMPARE(h->stack().size(), 2);
            QCOMPARE(chooser->noticeDialog()->text(), QString());
            return;
        }
        // The text is spelled out and not fetched from the chooser, so a change of wording shows
        // up here.
        QCOMPARE(chooser->noticeDialog()->text(),
                 QStringLiteral("«%1» har ingen ord å spille ennå. Legg til ord under Egne kategorier.").arg(category));
        QCOMPARE(noticeChanged.count(), 1);
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        QCOMPARE(h->rating.significantEvents(), 0);
        // For the row without a list this also shows that looking for words does not create an
        // empty one.
        QCOMPARE(h->store.keys(), keysBefore);
        QCOMPARE(h->store.read(listKey), words);

        // Rows cannot be chosen while the notice is up; once it is dismissed they can.
        chooser->myList_changeHandler(rowTitled(*chooser->myList(), QStringLiteral("Biler"), true));
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        chooser->noticeDialog()->accept();
        QCOMPARE(chooser->noticeDialog()->text(), QString());
        chooser->myList_changeHandler(rowTitled(*chooser->myList(), QStringLiteral("Biler"), true));
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::ownCategoryView}));
        QCOMPARE(h->rating.significantEvents(), 1);
    }

    void anOwnCategoryNamedLikeOneOfTheGamesKeysIsNotOpened()
    {
        // Its list would be the game's own data; adding words could never help.
        chooseGame *chooser = openChooser({u"soundAn"_s, u"Biler"_s});
        // The row is listed like any other and only the tap is refused, with a notice of its own
        // instead of the advice to add words.
        chooser->myList_changeHandler(rowTitled(*chooser->myList(), QStringLiteral("soundAn"), true));
        h->settle();
        QCOMPARE(chooser->noticeDialog()->text(), chooseGame::reservedNameNotice(QStringLiteral("soundAn")));
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        // The key still holds its text, although openChooser() wrote a word list for a category of
        // this name.
        QCOMPARE(h->store.read(QStringLiteral("soundAn")).text(), QStringLiteral("ja"));
    }

    void theBackKeyClosesANoticeBeforeItLeaves()
    {
        // The home screen is put underneath so that the back key has somewhere to lead.
        h->open(ScreenName::quibbet_esHomeView);
        GameKeys::seed(h->store);
        // Empties the list behind row 1, "Dyr", so that tapping it brings up the notice.
        h->store.write(StoreKey::wordList(QStringLiteral("Tiere")), makeTextList());
        auto *chooser = h->openAs<chooseGame>(ScreenName::chooseGame);
        chooser->myList_changeHandler(1);
        QVERIFY(!chooser->noticeDialog()->text().isEmpty());
        h->navigator.backKey();
        h->settle();
        QCOMPARE(chooser->noticeDialog()->text(), QString());
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::chooseGame}));
        // With the notice gone the same key now leaves the chooser.
        h->navigator.backKey();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    void anOwnCategoryNoLongerStoredOpensNothing()
    {
        chooseGame *chooser = openChooser({u"Biler"_s});
        // Changes the names behind the open chooser, whose row still says "Biler". The stored
        // "biler" differs in case and does not count as the same category.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({u"biler"_s}));
        chooser->myList_changeHandler(rowTitled(*chooser->myList(), QStringLiteral("Biler"), true));
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        QCOMPARE(h->rating.significantEvents(), 0);
    }

    void aSecondTapBeforeTheGameOpensIsIgnored()
    {
        chooseGame *chooser = openChooser();
        chooser->myList_changeHandler(0);
        // No settle() between the two taps, so the second one arrives while the first game is
        // still on its way. The first tap wins: row 0 hands over "Laender", and one event is
        // counted.
        chooser->myList_changeHandler(2);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        QCOMPARE(h->topData(), QVariant(QStringLiteral("Laender")));
        QCOMPARE(h->rating.significantEvents(), 1);
    }

    void rowsOutsideTheListOpenNothing()
    {
        chooseGame *chooser = openChooser();
        // With no own categories the valid rows are 0 to 9, so 10 is the first one past the end.
        for (int row : {-1, 10, 1000})
            chooser->myList_changeHandler(row);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::chooseGame}));
        QCOMPARE(h->rating.significantEvents(), 0);
    }

    void backButtonReplacesTheChooserByHome()
    {
        chooseGame *chooser = openChooser();
        chooser->backHanlder();
        h->settle();
        // No home screen was opened before, so the button puts one in the chooser's place instead
        // of going back to an older one.
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView}));
        QVERIFY(h->navigator.slidingBack());
    }

    // The list's own rules, on every shape, are in tst_listscreenlayout: here the
    // chooser lays out with them, afresh when the window changes.
    void theLayoutFollowsTheScreenWidth_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("scale");
        // The scale is the width divided by 1080, whatever the height: 360 gives a third, and both
        // phones of width 1080 give 1.
        QTest::newRow("small phone") << QSizeF(360, 640) << 1.0 / 3;
        QTest::newRow("phone") << QSizeF(1080, 1920) << 1.0;
        QTest::newRow("tall phone") << QSizeF(1080, 2400) << 1.0;
        QTest::newRow("tablet") << QSizeF(1200, 1600) << 1200.0 / 1080;
        QTest::newRow("landscape") << QSizeF(1920, 1080) << 1920.0 / 1080;
        QTest::newRow("phone on its side") << QSizeF(640, 360) << 640.0 / 1080;
    }
    void theLayoutFollowsTheScreenWidth()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, scale);
        // A starting size that no data row uses, so setting the row's size is always a change and
        // gives exactly one signal.
        h->metrics.setSize(540, 960);
        chooseGame *chooser = openChooser();
        QCOMPARE(chooser->layout().scaleFactor, 0.5);
        QSignalSpy changed(chooser, &chooseGame::layoutChanged);
        h->metrics.setSize(size.width(), size.height());
        QCOMPARE(changed.count(), 1);
        const ListScreenLayout layout = chooser->layout();
        QCOMPARE(layout.scaleFactor, scale);
        // Reads the layout through the property system, the way a look gets it, and not only
        // through the C++ getter.
        QCOMPARE(chooser->property("layout").value<ListScreenLayout>(), layout);
        // Its rows have a second line.
        QCOMPARE(layout, ListScreenLayout::forScreen(h->metrics, ListScreenLayout::twoLineRow));
        QCOMPARE(layout.bottomMargin, 20 * scale);
        QCOMPARE(layout.listTopMargin, 12 * layout.rowScale);
        // Another density of the same size lays nothing out afresh.
        h->metrics.setDpi(h->metrics.dpi() * 2);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(ChooseGameTest)
#include "tst_choosegame.moc"

/*
 * Runs the category editor screen under ScreenHarness on a real PropertyStore and checks it from
 * outside. A test fills the store first and opens the editor after that, since the rows are built
 * from what is stored at that moment. It then calls the row or back handlers, lets the harness
 * settle, and compares the navigator's stack and the store with what they should be. Most checks
 * take a snapshot of the whole store, so a stray write under some other key shows too. Rows are
 * found by title and kind together, because an own category may bear the title of a built-in one
 * or of the last row.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/editor/editKategorien.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the kind travel through QTest::addColumn and QFETCH, which keep their values as meta types.
// The macro has to stand outside any namespace, so it comes before the unnamed one.
Q_DECLARE_METATYPE(CategoryListEntry::Kind)

namespace {
// The screens the editor can lead to. They are registered as probes, so a test can see that one
// was opened without running the real screen.
const QStringList neighbours{ScreenName::quibbet_esHomeView, ScreenName::editWords, ScreenName::addNewCategory};
// Expected titles in row order. Several tests count on there being ten: built-in rows are 0 to 9
// and the first own category is row 10.
const QStringList builtInTitles{u"Land"_s, u"Dyr"_s,   u"Kjendiser"_s,  u"Merker"_s,      u"Mat"_s,
                                u"Byer"_s, u"Kjemi"_s, u"Sportsmann"_s, u"Tegneserier"_s, u"Musikere"_s};
// Title of the last row. Players may give an own category the same name, so this text alone does
// not identify a row.
const QString newCategoryTitle = QStringLiteral("Din egen kategori");

// A store as the home screen leaves it, with own categories that each hold a word.
void seedWithOwn(PropertyStore &store, const QStringList &ownNames)
{
    GameKeys::seed(store);
    store.write(StoreKey::ownCategoryNames, makeTextList(ownNames));
    // Each list gets a word made from its category's name, so "Biler" holds Eksempel and Bilerx.
    // No two categories hold the same words, and a mix-up of lists shows in the contents.
    for (const QString &name : ownNames)
        store.write(StoreKey::ownWordList(name), makeTextList({QStringLiteral("Eksempel"), name + u'x'}));
}

QStringList titles(const CategoryListModel &list)
{
    QStringList result;
    for (const CategoryListEntry &entry : list.entries())
        result.append(entry.highscoreName);
    return result;
}

// Gives the first row where both title and kind match, or -1 when there is none. With an own
// category "Dyr" stored, the title alone would stop at the built-in row 1.
int rowOf(const CategoryListModel &list, const QString &title, CategoryListEntry::Kind kind)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.entryAt(row)->highscoreName == title && list.entryAt(row)->kind == kind)
            return row;
    return -1;
}
} // namespace

// The category editor list on a real store: its rows, the selection it records for
// the word screens, where a tapped row leads, and the way back.
class EditKategorienTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHarness> h;
    // Qt's own checks of a list model, over every opened list for the rest of the test.
    std::unique_ptr<QAbstractItemModelTester> modelCheck;

    // Seeds before opening, because the editor lists what the store holds when it is set up. Tests
    // that need other contents in the store than seedWithOwn writes open the editor themselves and
    // go without the model check.
    editKategorien *openEditor(const QStringList &ownNames = {})
    {
        seedWithOwn(h->store, ownNames);
        auto *editor = h->openAs<editKategorien>(ScreenName::editKategorien);
        // In QtTest mode a broken model rule counts as a failure of the running test. The check
        // stays attached after this returns, so later rebuilds of the same list are watched too.
        if (editor)
            modelCheck = std::make_unique<QAbstractItemModelTester>(
                editor->myList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return editor;
    }
    // Calls the handler the view would call with a row number, then settles so that the stack can
    // be read at once. A title that is not listed fails here, but by default the macro returns
    // from this helper and not from the test that called it.
    void tap(editKategorien *editor, const QString &title, CategoryListEntry::Kind kind)
    {
        const int row = rowOf(*editor->myList(), title, kind);
        QVERIFY2(row >= 0, qPrintable(title));
        editor->myList_changeHandler(row);
        h->settle();
    }

private slots:
    // Qt Test runs this before every data row as well as every plain test, so neither stored
    // values nor open screens carry over.
    void init()
    {
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<editKategorien>(ScreenName::editKategorien);
        h->registerProbes(neighbours);
    }
    // The model check refers to a list owned by a screen of the harness, so it is let go first.
    void cleanup()
    {
        modelCheck.reset();
        h.reset();
    }

    // Calls setUp again on the same editor, with the model check from openEditor still watching.
    // The list has to announce its changes properly both when it grows and when it shrinks.
    void rowsBuiltAgainKeepTheModelsRules()
    {
        auto *editor = openEditor({QStringLiteral("Fly")});
        QVERIFY(editor);
        // Twelve rows here: ten built in, "Fly", and the row for a new category.
        const int rows = editor->myList()->rowCount();
        // Built again on every set-up, as when the editor comes back: more rows, then fewer.
        for (const QStringList &own : {QStringList{u"Fly"_s, u"Biler"_s, u"Båter"_s}, QStringList{}}) {
            seedWithOwn(h->store, own);
            editor->setUp();
            // Taking off the one own row leaves 11, so three own names give 14 rows and none gives
            // 11.
            QCOMPARE(editor->myList()->rowCount(), rows - 1 + int(own.size()));
        }
    }

    // Pairs a raw value under the key of the own names with the own titles that should be listed
    // for it. Values that are not lists count as no own categories; the built-in rows and the last
    // row are there regardless.
    void listsTheCategoriesThenTheRowForANewOne_data()
    {
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QStringList>("own");
        QTest::newRow("none") << StoreValue(makeTextList()) << QStringList();
        QTest::newRow("in the order made, named like built-in ones and like the last row")
            << StoreValue(makeTextList({u"Biler"_s, u"Dyr"_s, u"Din egen kategori"_s}))
            << QStringList({u"Biler"_s, u"Dyr"_s, u"Din egen kategori"_s});
        QTest::newRow("absent") << StoreValue() << QStringList();
        QTest::newRow("a text instead of a list") << StoreValue("Biler") << QStringList();
        QTest::newRow("a number instead of a list") << StoreValue(5) << QStringList();
        // Order is that of the first appearance: the empty name and the second "Biler" go, which
        // leaves Biler in row 10 and Fly in row 11.
        QTest::newRow("empty names and repeats left out")
            << StoreValue(makeTextList({u""_s, u"Biler"_s, u"Biler"_s, u"Fly"_s}))
            << QStringList({u"Biler"_s, u"Fly"_s});
    }
    // Writes the value itself instead of using openEditor, which can store nothing but a proper
    // list of names.
    void listsTheCategoriesThenTheRowForANewOne()
    {
        QFETCH(StoreValue, stored);
        QFETCH(QStringList, own);
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, stored);
        const auto before = storeContents(h->store);
        auto *editor = h->openAs<editKategorien>(ScreenName::editKategorien);
        QVERIFY(editor);
        const CategoryListModel &list = *editor->myList();

        QCOMPARE(titles(list), builtInTitles + own + QStringList{newCategoryTitle});
        for (int row = 0; row < 10; ++row) {
            const BuiltInCategory &category = Categories::builtIn().at(row);
            QCOMPARE(list.entryAt(row)->kind, CategoryListEntry::Kind::BuiltIn);
            QCOMPARE(list.entryAt(row)->picture, category.icon);
            QCOMPARE(list.entryAt(row)->highscoreNameDesc, category.description);
        }
        // What the look reads, by the role names it uses.
        const QHash<int, QByteArray> roles = list.roleNames();
        // Finds the role number from its name and asks data(), the way a delegate does, so a
        // renamed role is noticed. For a name the model lacks, QHash::key gives 0, which is the
        // display role, and the text compared is then whatever data() has for that.
        auto shown = [&](int row, const char *role) { return list.data(list.index(row), roles.key(role)).toString(); };
        // Own category i stands in row 10 + i. With Biler and Fly these are rows 10 and 11, and
        // the row for a new category is 12.
        for (int row = 10; row < 10 + own.size(); ++row) {
            QCOMPARE(list.entryAt(row)->kind, CategoryListEntry::Kind::Own);
            QCOMPARE(shown(row, "picture"), QStringLiteral("eigene"));
            QCOMPARE(shown(row, "highscoreName"), own.at(row - 10));
            QCOMPARE(shown(row, "highscoreNameDesc"), u"Din egen kategori: "_s + own.at(row - 10));
        }
        const int last = list.count() - 1;
        QCOMPARE(list.entryAt(last)->kind, CategoryListEntry::Kind::NewCategory);
        QCOMPARE(shown(last, "picture"), QStringLiteral("eigene"));
        QCOMPARE(shown(last, "highscoreName"), newCategoryTitle);
        QCOMPARE(shown(last, "highscoreNameDesc"), QStringLiteral("Legg til din egen kategori"));
        QCOMPARE(storeContents(h->store), before); // listing writes nothing
    }

    // listKey is the store key that the selection must name. A built-in category keeps its words
    // under a key unlike its title, as Dyr does under WoerterTiere, while an own category uses its
    // name unchanged.
    void aCategoryTappedIsSelectedAndItsWordListOpensOnTop_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<CategoryListEntry::Kind>("kind");
        QTest::addColumn<QString>("listKey");
        using K = CategoryListEntry::Kind;
        QTest::newRow("built-in Dyr") << "Dyr" << K::BuiltIn << "WoerterTiere";
        QTest::newRow("built-in Kjendiser") << "Kjendiser" << K::BuiltIn << "WoerterPromis";
        QTest::newRow("built-in Land, first") << "Land" << K::BuiltIn << "WoerterLaender";
        QTest::newRow("built-in Musikere, last") << "Musikere" << K::BuiltIn << "WoerterMusiker";
        QTest::newRow("own Biler") << "Biler" << K::Own << "Biler";
        // "Dyr" and "dyr" are both stored as own categories beside the built-in Dyr. Three rows
        // thus differ by kind or letter case alone, and each has to lead to its own list.
        QTest::newRow("own Dyr, not the built-in one") << "Dyr" << K::Own << "Dyr";
        QTest::newRow("own dyr, compared exactly") << "dyr" << K::Own << "dyr";
        QTest::newRow("own named like the last row") << newCategoryTitle << K::Own << newCategoryTitle;
    }
    void aCategoryTappedIsSelectedAndItsWordListOpensOnTop()
    {
        QFETCH(QString, title);
        QFETCH(CategoryListEntry::Kind, kind);
        QFETCH(QString, listKey);
        editKategorien *editor = openEditor({u"Biler"_s, u"Dyr"_s, u"dyr"_s, newCategoryTitle});
        auto expected = storeContents(h->store);
        // words refers to the stored list itself, so a change made through the store would show in
        // it as well. wordsBefore is a copy of the contents, which is what makes the last
        // comparison able to notice an edit.
        const TextList words = h->store.read(listKey).list();
        QVERIFY(words);
        const QStringList wordsBefore = *words;

        tap(editor, title, kind);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        // The word screen is handed no data when it opens; the two selection keys in the store are
        // what tells it which list to edit.
        QVERIFY(!h->topData().isValid());
        // Exactly the pair, and the list under both keys is one list, unchanged.
        expected.insert(StoreKey::editSelectedListKey, listKey);
        expected.insert(StoreKey::editSelectedList, StoreValue(words));
        QCOMPARE(storeContents(h->store), expected);
        QVERIFY(h->store.read(StoreKey::editSelectedListKey).isText());
        QCOMPARE(h->store.read(StoreKey::editSelectedList).list(), words);
        QCOMPARE(*words, wordsBefore);
        // The selection waits for the next save.
        QVERIFY(!QFile::exists(h->store.filePath()));
    }

    void theSelectedListIsSharedWithItsKeyAlsoAfterARestart_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<CategoryListEntry::Kind>("kind");
        QTest::addColumn<QString>("listKey");
        QTest::newRow("built-in") << "Dyr" << CategoryListEntry::Kind::BuiltIn << "WoerterTiere";
        QTest::newRow("own") << "Biler" << CategoryListEntry::Kind::Own << "Biler";
    }
    // The word screens add to the selected list and then write it under its own key. This works
    // across a restart as long as both keys still lead to one list and not to two equal copies.
    void theSelectedListIsSharedWithItsKeyAlsoAfterARestart()
    {
        QFETCH(QString, title);
        QFETCH(CategoryListEntry::Kind, kind);
        QFETCH(QString, listKey);
        editKategorien *editor = openEditor({u"Biler"_s});
        tap(editor, title, kind);

        // Two words added one after the other, as the word screens add them: to the
        // selected list, then written under its key and saved.
        for (const QString &word : {QStringLiteral("Elg"), QStringLiteral("Ørn")}) {
            // Appends through the list the store hands out, so both keys have the word at once.
            // Doing it twice with a save in between shows that saving does not part them.
            h->store.read(StoreKey::editSelectedList).list()->append(word);
            h->store.write(listKey, h->store.read(StoreKey::editSelectedList));
            QVERIFY(h->store.save());
        }
        QCOMPARE(h->store.read(listKey).list()->mid(h->store.read(listKey).list()->size() - 2),
                 QStringList({u"Elg"_s, u"Ørn"_s}));

        // A second store on the same file takes the place of the restarted game. Its lists are new
        // objects, so they are compared with the old store by contents, and with each other as the
        // same list.
        PropertyStore restarted(h->store.filePath());
        const TextList underKey = restarted.read(listKey).list();
        QVERIFY(underKey);
        QCOMPARE(*underKey, *h->store.read(listKey).list());
        QCOMPARE(restarted.read(StoreKey::editSelectedList).list(), underKey);
        QCOMPARE(restarted.read(StoreKey::editSelectedListKey), StoreValue(listKey));
        // Still one list after the restart: a word added to one shows under the other.
        restarted.read(StoreKey::editSelectedList).list()->append(QStringLiteral("Ugle"));
        QCOMPARE(restarted.read(listKey).list()->constLast(), QStringLiteral("Ugle"));
    }

    // In the second case two rows are titled "Din egen kategori": the own one in row 10 and the
    // last one in row 11. The kind decides which is tapped.
    void theRowForANewCategoryOpensItsScreenAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("own");
        QTest::newRow("no own categories") << QStringList();
        QTest::newRow("an own category bears its title") << QStringList({newCategoryTitle});
    }
    // Making a new category selects nothing, so the earlier selection has to survive the tap, both
    // the key and the list.
    void theRowForANewCategoryOpensItsScreenAndWritesNothing()
    {
        QFETCH(QStringList, own);
        editKategorien *editor = openEditor(own);
        // A selection made earlier stays as it was.
        h->store.write(StoreKey::editSelectedListKey, QStringLiteral("WoerterTiere"));
        h->store.write(StoreKey::editSelectedList, h->store.read(QStringLiteral("WoerterTiere")));
        const auto before = storeContents(h->store);
        tap(editor, newCategoryTitle, CategoryListEntry::Kind::NewCategory);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::addNewCategory}));
        QVERIFY(!h->topData().isValid());
        QCOMPARE(storeContents(h->store), before);
    }

    // Categories that are listed but whose key holds no list. The name alone puts an own category
    // in the editor; what is stored under it matters when the row is tapped.
    void aKeyWithoutAListLeavesNoListSelected_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<CategoryListEntry::Kind>("kind");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<StoreValue>("stored");
        using K = CategoryListEntry::Kind;
        QTest::newRow("own, list missing") << "Tom" << K::Own << "Tom" << StoreValue();
        QTest::newRow("own, a text") << "Tom" << K::Own << "Tom" << StoreValue("Eksempel");
        QTest::newRow("own, a number") << "Tom" << K::Own << "Tom" << StoreValue(3);
        QTest::newRow("built-in, a text") << "Dyr" << K::BuiltIn << "WoerterTiere" << StoreValue("hund");
    }
    // The word screen opens all the same, with the key recorded and no list selected. For "Tom"
    // holding 3, the selected key becomes "Tom", the selected list is removed, and "Tom" still
    // holds 3.
    void aKeyWithoutAListLeavesNoListSelected()
    {
        QFETCH(QString, title);
        QFETCH(CategoryListEntry::Kind, kind);
        QFETCH(QString, listKey);
        QFETCH(StoreValue, stored);
        editKategorien *editor = openEditor({u"Biler"_s, u"Tom"_s});
        // Replaces the word list that openEditor has just stored, so the row is there but its list
        // is not.
        h->store.write(listKey, stored);
        // Biler was selected before: its list must not stay selected for this key,
        // where a word screen would write it.
        h->store.write(StoreKey::editSelectedListKey, QStringLiteral("Biler"));
        h->store.write(StoreKey::editSelectedList, h->store.read(QStringLiteral("Biler")));
        auto expected = storeContents(h->store);

        tap(editor, title, kind);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        expected.insert(StoreKey::editSelectedListKey, listKey);
        expected.remove(StoreKey::editSelectedList);
        QCOMPARE(storeContents(h->store), expected);
        QCOMPARE(h->store.read(listKey), stored); // what the key held is kept as it was
    }

    // Names a player could type that are also keys the game stores its own values under. Editing
    // such a category would put words where a setting, a record or another list belongs.
    void anOwnCategoryNamedLikeOneOfTheGamesKeysHasNoListToEdit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a setting") << "soundAn";
        QTest::newRow("the own names") << "ownCategoryNames";
        QTest::newRow("a built-in list") << "WoerterTiere";
        QTest::newRow("a record") << "aktuellerRekordTiere";
        QTest::newRow("the selection's key") << "ausgewaehlteEditKategorieName";
        QTest::newRow("the selected list") << "ausgewaehlteEditKategorie";
    }
    void anOwnCategoryNamedLikeOneOfTheGamesKeysHasNoListToEdit()
    {
        QFETCH(QString, name);
        // Filled by hand, since seedWithOwn would also store a word list under the reserved name
        // and overwrite the game's value that the test wants to find untouched.
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, makeTextList({name, QStringLiteral("Biler")}));
        h->store.write(QStringLiteral("Biler"), makeTextList({QStringLiteral("Volvo")}));
        auto *editor = h->openAs<editKategorien>(ScreenName::editKategorien);
        const auto before = storeContents(h->store);
        // Counts changes of the notice text, so that a notice set twice for one tap is caught
        // although the final text would be the same.
        QSignalSpy noticeChanged(editor->noticeDialog(), &ScreenNotice::textChanged);

        tap(editor, name, CategoryListEntry::Kind::Own);
        QCOMPARE(editor->noticeDialog()->text(), editKategorien::reservedNameNotice(name));
        // Compared with the full wording too, as the check against reservedNameNotice would pass
        // whatever that function returned.
        QCOMPARE(editor->noticeDialog()->text(),
                 QStringLiteral("«%1» kan ikke redigeres, fordi spillet bruker dette navnet selv. "
                                "Lag en kategori med et annet navn.")
                     .arg(name));
        QCOMPARE(noticeChanged.count(), 1);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        QCOMPARE(storeContents(h->store), before);

        // No row is taken while the notice is up; once it is closed they are.
        tap(editor, QStringLiteral("Biler"), CategoryListEntry::Kind::Own);
        // "Biler" is an ordinary category that would open its word list, so the unchanged stack
        // comes from the open notice alone.
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        editor->noticeDialog()->accept();
        QCOMPARE(editor->noticeDialog()->text(), QString());
        tap(editor, QStringLiteral("Biler"), CategoryListEntry::Kind::Own);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        QCOMPARE(h->store.read(StoreKey::editSelectedListKey), StoreValue("Biler"));
    }

    // One press does one thing: the first empties the notice and leaves the editor on the stack,
    // the second replaces the editor by home.
    void theBackKeyClosesANoticeBeforeItLeaves()
    {
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("soundAn")}));
        auto *editor = h->openAs<editKategorien>(ScreenName::editKategorien);
        tap(editor, QStringLiteral("soundAn"), CategoryListEntry::Kind::Own);
        QVERIFY(!editor->noticeDialog()->text().isEmpty());
        // Goes through the navigator and not straight to the editor's handler, so the path from
        // the key to the screen is covered as well.
        h->navigator.backKey();
        h->settle();
        QCOMPARE(editor->noticeDialog()->text(), QString());
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        h->navigator.backKey();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    // The row was built from names that have changed since. A tap has to look the name up again in
    // the store and not rely on the row.
    void anOwnCategoryNoLongerStoredOpensNothing()
    {
        editKategorien *editor = openEditor({u"Biler"_s});
        // Differs from the row's title in one letter's case, so the lookup must be exact. The
        // words under "Biler" are still stored, which shows that a leftover list does not make a
        // category.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({u"biler"_s}));
        const auto before = storeContents(h->store);
        tap(editor, QStringLiteral("Biler"), CategoryListEntry::Kind::Own);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        QCOMPARE(storeContents(h->store), before);
    }

    void aSecondTapBeforeTheWordListOpensIsIgnored()
    {
        editKategorien *editor = openEditor({u"Biler"_s});
        // Calls the handler directly, because tap() settles after each row. Here Dyr in row 1,
        // Land in row 0 and the last row come one after the other before the first screen has
        // opened, and the first must win.
        editor->myList_changeHandler(rowOf(*editor->myList(), QStringLiteral("Dyr"), CategoryListEntry::Kind::BuiltIn));
        editor->myList_changeHandler(0);
        editor->myList_changeHandler(editor->myList()->count() - 1);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        QCOMPARE(h->store.read(StoreKey::editSelectedListKey), StoreValue("WoerterTiere"));
    }

    void rowsOutsideTheListOpenNothing()
    {
        editKategorien *editor = openEditor();
        const auto before = storeContents(h->store);
        // Without own categories the rows are 0 to 10, so 11 is the first one past the end and -1
        // the one before the start.
        for (int row : {-1, 11, 1000})
            editor->myList_changeHandler(row);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        QCOMPARE(storeContents(h->store), before);
    }

    // Whether the target screen exists has to be known before the selection is written. Otherwise
    // the store would name a category whose word list never opened.
    void aScreenNotInTheGameIsNotOpenedAndNothingIsSelected()
    {
        // Without the word list and the new-category screen registered.
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<editKategorien>(ScreenName::editKategorien);
        h->registerProbes({ScreenName::quibbet_esHomeView});
        // The harness was replaced after init() and before any editor was opened, so no model
        // check refers to the old one.
        editKategorien *editor = openEditor({u"Biler"_s});
        const auto before = storeContents(h->store);
        tap(editor, QStringLiteral("Dyr"), CategoryListEntry::Kind::BuiltIn);
        tap(editor, QStringLiteral("Biler"), CategoryListEntry::Kind::Own);
        tap(editor, newCategoryTitle, CategoryListEntry::Kind::NewCategory);
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        QCOMPARE(storeContents(h->store), before);
        // The screen still leads home.
        editor->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    // The editor must list the store afresh when it is shown again, since the screens on top of it
    // can change the names.
    void comingBackToTheEditorListsWhatWasMadeOnTop()
    {
        editKategorien *editor = openEditor({u"Biler"_s});
        tap(editor, newCategoryTitle, CategoryListEntry::Kind::NewCategory);
        // The new-category screen stores a category while it is on top.
        h->store.read(StoreKey::ownCategoryNames).list()->append(QStringLiteral("Fly"));
        // The name above was appended to the stored list directly and needs no write of its own.
        // The word list is a new key, so it does.
        h->store.write(QStringLiteral("Fly"), makeTextList({QStringLiteral("Eksempel")}));
        h->navigator.backKey();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
        // Asks the navigator for the screen now on top, as the editor that comes back need not be
        // the object opened first.
        auto *rebuilt = qobject_cast<editKategorien *>(h->navigator.currentScreen());
        QVERIFY(rebuilt);
        QCOMPARE(titles(*rebuilt->myList()), builtInTitles + QStringList({u"Biler"_s, u"Fly"_s, newCategoryTitle}));
        tap(rebuilt, QStringLiteral("Fly"), CategoryListEntry::Kind::Own);
        QCOMPARE(h->store.read(StoreKey::editSelectedListKey), StoreValue("Fly"));
    }

    void theBackButtonAndTheBackKeyReplaceTheEditorByHome_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    // Home takes the editor's place on the stack and is not laid on top of it, so one name is
    // left.
    void theBackButtonAndTheBackKeyReplaceTheEditorByHome()
    {
        QFETCH(bool, byKey);
        editKategorien *editor = openEditor();
        const auto before = storeContents(h->store);
        // The key handler returns true to say that the screen has dealt with the key itself; the
        // button's handler reports nothing.
        if (byKey)
            QVERIFY(editor->view1_backKeyPressedHandler());
        else
            editor->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView}));
        // Home is new on the stack, yet the change has to slide as a step back and not as one
        // forward.
        QVERIFY(h->navigator.slidingBack());
        QCOMPARE(storeContents(h->store), before);
    }

    // rowWidth: the unit the rows' width is planned in (the unit their height may be
    // nudged from is tst_listscreenlayout's).
    void theLayoutFollowsTheScreen_data()
    {
        // scale is the width divided by 1080. The bar heights are 0.075 of the screen height, as
        // in 1920 to 144, except for the 360 high screen, where that would be 27 and 48 is
        // expected.
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("rowWidth");
        QTest::addColumn<qreal>("barHeight");
        QTest::newRow("small phone") << QSizeF(360, 640) << 1.0 / 3 << 1.0 / 3 << 48.0;
        QTest::newRow("phone") << QSizeF(1080, 1920) << 1.0 << 1.0 << 144.0;
        QTest::newRow("tablet") << QSizeF(1200, 1600) << 1200.0 / 1080 << 1.0 << 120.0;
        // Scale follows the width and is about 1.78, while the rows are planned from the height at
        // 0.675. The list is then 729 wide and begins at 595.5, centred in 1920.
        QTest::newRow("turned phone") << QSizeF(1920, 1080) << 1920.0 / 1080 << 1080.0 / 1600 << 81.0;
        // One-line rows (150 units) a fingertip tall, 48 pixels, though fewer than eight fit.
        QTest::newRow("small phone turned") << QSizeF(640, 360) << 640.0 / 1080 << 48.0 / 150 << 48.0;
        QTest::newRow("narrow window") << QSizeF(240, 1600) << 240.0 / 1080 << 240.0 / 1080 << 120.0;
    }
    void theLayoutFollowsTheScreen()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, scale);
        QFETCH(qreal, rowWidth);
        QFETCH(qreal, barHeight);
        // A starting size that none of the cases uses, so each of them is a real change. The scale
        // of 0.5 also shows that the layout was in place before the resize.
        h->metrics.setSize(540, 960);
        editKategorien *editor = openEditor();
        QCOMPARE(editor->layout().scaleFactor, 0.5);
        QSignalSpy changed(editor, &Screen::layoutChanged);
        h->metrics.setSize(size.width(), size.height());
        // Width and height change together and must be announced once, not once for each.
        QCOMPARE(changed.count(), 1);
        const ListScreenLayout layout = editor->layout();
        QCOMPARE(layout.scaleFactor, scale);
        // Ties the screen to the shared calculation for two-line rows. The figures around it are
        // worked out separately, so an error inside forScreen is not hidden by comparing it with
        // itself.
        QCOMPARE(layout, ListScreenLayout::forScreen(h->metrics, ListScreenLayout::twoLineRow));
        QCOMPARE(layout.bottomMargin, 20 * scale);
        // Rows never get wider than the screen: on the tablet 1080 is less than 1200 and leaves 60
        // on either side, while the narrow window is filled with its 240.
        const qreal width = std::min(size.width(), 1080 * rowWidth);
        QCOMPARE(layout.list, QRectF((size.width() - width) / 2, 0, width, size.height() - barHeight - 20 * scale));
        // The same size again changes nothing.
        h->metrics.setSize(size.width(), size.height());
        QCOMPARE(changed.count(), 1);
    }
};

// Runs with a QCoreApplication and no window system, as the screens are driven through their
// handlers. The moc include after it is needed because the class with Q_OBJECT is defined in a
// source file.
QTEST_GUILESS_MAIN(EditKategorienTest)
#include "tst_editkategorien.moc"

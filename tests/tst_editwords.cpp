/*
 * Drives the word list screen through a harness that holds a store and a navigator, and checks its
 * rows, the screens it opens and the lists it exports. A selection is two store entries, a list's
 * key and the list itself, so a test fills the list, selects it and then opens the screen. Taps
 * and back calls only ask for a change of screen: the stack is read after settle() has let the
 * change finish. Snapshots of the store, taken just before an action, show which actions leave it
 * untouched. Row 0 is the add row, so a stored word at position n stands in row n + 1.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "models/CategoryImport.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/editor/addNewWord.h"
#include "views/editor/editKategorien.h"
#include "views/editor/editTheWord.h"
#include "views/editor/editWords.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The two screens a row leads to. As probes they stand on the stack and keep the data handed to
// them, so a test can read both without the real screens acting on the store.
const QStringList neighbours{ScreenName::addNewWord, ScreenName::editTheWord};

// The add row counts as a row here too, so an expected list starts with "Legg ord" even when no
// word is stored.
QStringList texts(const WordListModel &list)
{
    QStringList result;
    for (const WordListEntry &entry : list.entries())
        result.append(entry.deutsch);
    return result;
}

// A word list holding its rows' three kinds, as letters: a, w and p.
QString kinds(const WordListModel &list)
{
    QString result;
    // Whatever is neither Add nor Word counts as the placeholder. An add row followed by two
    // stored words gives "aww", an add row with the placeholder "ap".
    for (const WordListEntry &entry : list.entries())
        result += entry.kind == WordListEntry::Kind::Add ? u'a' : entry.kind == WordListEntry::Kind::Word ? u'w' : u'p';
    return result;
}
} // namespace

// The word list of the category selected in the editor, on a real store: its rows,
// the screens a row opens with what they are handed, and the way back.
class EditWordsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHarness> h;

    // The store as the editor leaves it after selecting the list under this key.
    void select(const QString &listKey)
    {
        // The key and the list are two entries that can drift apart. A test that puts a new list
        // under the key has to select again, or the selected entry still holds the former list.
        h->store.write(StoreKey::editSelectedListKey, listKey);
        // The list is read at this moment, so it has to be in the store before select() is called.
        h->store.write(StoreKey::editSelectedList, h->store.read(listKey));
    }
    // Opens the screen on the current selection and sets the model checks on its list. The result
    // is null if the screen did not open, and then no checks are attached. A later call replaces
    // the checks of an earlier one.
    editWords *openWords()
    {
        auto *words = h->openAs<editWords>(ScreenName::editWords);
        if (words)
            modelCheck = std::make_unique<QAbstractItemModelTester>(
                words->myList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return words;
    }
    // Qt's own checks of a list model, over every opened list for the rest of the test.
    std::unique_ptr<QAbstractItemModelTester> modelCheck;

private slots:
    // Runs before each test and each data row, so none sees another's store or stack. The
    // neighbours are probes here; a test that needs the real input screens builds a harness of its
    // own.
    void init()
    {
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<editWords>(ScreenName::editWords);
        h->registerScreen<editKategorien>(ScreenName::editKategorien);
        h->registerProbes(neighbours);
        GameKeys::seed(h->store);
        // Written after the seed, so that this list of own names is the one that holds: Biler is
        // the single own category unless a test writes others.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
    }
    void cleanup()
    {
        // The checks watch a model that belongs to a screen in the harness, so they go first and
        // are not listening while that model is torn down.
        modelCheck.reset();
        h.reset();
    }

    // After a save the word list shows the saved row with the focus and confirms the save;
    // the same list built again later, as the back key rebuilds it, points at nothing.
    void theSavedRowIsPointedOutOnceAfterTheSave_data()
    {
        // Three birds fill rows 1 to 3 below the add row. A new word is appended and lands in row
        // 4; a changed one keeps its place, so Ørn in row 2 becomes Ugle in row 2.
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("a new word, the last row") << false << u"Ugle"_s << 4;
        QTest::newRow("a changed word, in its place") << true << u"Ugle"_s << 2;
    }
    void theSavedRowIsPointedOutOnceAfterTheSave()
    {
        QFETCH(bool, change);
        QFETCH(QString, typed);
        QFETCH(int, row);
        // The shared harness has only probes for the two input screens, and a probe saves nothing.
        // This one registers the real screens, so that typing and saving run all the way back to
        // the word list.
        ScreenHarness harness;
        harness.registerScreen<editWords>(ScreenName::editWords);
        harness.registerScreen<addNewWord>(ScreenName::addNewWord);
        harness.registerScreen<editTheWord>(ScreenName::editTheWord);
        harness.store.write(u"Fugler"_s, makeTextList({u"Kråke"_s, u"Ørn"_s, u"Måke"_s}));
        harness.store.write(StoreKey::editSelectedListKey, u"Fugler"_s);
        harness.store.write(StoreKey::editSelectedList, harness.store.read(u"Fugler"_s));
        auto *words = harness.openAs<editWords>(ScreenName::editWords);
        QVERIFY(words);
        // Before any save there is no row to point out: -1 stands for none, and the notice is
        // empty.
        QCOMPARE(words->savedRow(), -1);
        QCOMPARE(words->savedNotice(), QString());
        // Row 2 is the second bird and opens the screen for changing a word; row 0 opens the one
        // for a new word.
        words->myList_changeHandler(change ? 2 : 0);
        harness.settle();
        // Both input screens are reached through their common type, so the same typing and saving
        // serves both data rows.
        auto *input = qobject_cast<InputScreen *>(harness.navigator.currentScreen());
        QVERIFY(input);
        input->input_changeHandler(typed);
        input->saveButton_clickHandler();
        harness.settle();
        // Fetched anew from the navigator, because the screen shown after the save need not be the
        // object that was opened at the start.
        words = qobject_cast<editWords *>(harness.navigator.currentScreen());
        QVERIFY(words);
        // The saved row counts the add row as well, so it can be used directly as an index into
        // the model, as the next check does.
        QCOMPARE(words->savedRow(), row);
        QCOMPARE(words->myList()->entryAt(row)->deutsch, typed);
        QCOMPARE(words->savedNotice(), u"Lagret: "_s + typed);
        // Another word list on the same store finds nothing left to point out: the mark of the
        // save was used up by the first list that showed it.
        harness.navigator.push(ScreenName::editWords);
        harness.settle();
        QCOMPARE(qobject_cast<editWords *>(harness.navigator.currentScreen())->savedRow(), -1);
    }

    void rowsBuiltAgainKeepTheModelsRules()
    {
        // One stored word makes two rows with the add row. The same screen object then has to grow
        // to four rows and shrink to two, while the model checks watch how it announces each
        // change.
        h->store.write(QStringLiteral("Biler"), makeTextList({u"Volvo"_s}));
        select(QStringLiteral("Biler"));
        auto *words = openWords();
        QVERIFY(words);
        QCOMPARE(words->myList()->rowCount(), 2);
        // Built again on every set-up, as when the list comes back: more rows, then the placeholder.
        h->store.write(QStringLiteral("Biler"), makeTextList({u"Volvo"_s, u"Saab"_s, u"Fiat"_s}));
        // The write above put a different list under Biler, and the selected entry still refers to
        // the old one until it is set again.
        select(QStringLiteral("Biler"));
        words->setUp();
        QCOMPARE(words->myList()->rowCount(), 4);
        // An empty StoreValue stands for no list at all, which brings the placeholder. A list
        // without words would leave the add row alone.
        h->store.write(QStringLiteral("Biler"), StoreValue());
        select(QStringLiteral("Biler"));
        words->setUp();
        QCOMPARE(words->myList()->rowCount(), 2); // the add row and "Eksempel"
    }

    void showsTheAddRowThenTheSelectedWordsAsStored_data()
    {
        // What is written as the selected key and where the list is stored are separate columns,
        // so that a row can select something unusable while the words do exist. An empty shownKey
        // means that the selection was turned down.
        QTest::addColumn<StoreValue>("selectedKey");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<QString>("shownKey");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("rowKinds");
        const StoreValue biler("Biler");
        QTest::newRow("a new own category") << biler << u"Biler"_s << StoreValue(makeTextList({u"Eksempel"_s}))
                                            << u"Biler"_s << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"aw"_s;
        // Five stored words give six rows. Nothing is sorted, merged or changed in case, and the
        // stored "Legg ord" is a word like the others: its kind is w, although it reads like the
        // add row.
        QTest::newRow("as stored: case, repeats, a word reading Legg ord")
            << biler << u"Biler"_s
            << StoreValue(makeTextList({u"volvo"_s, u"SAAB"_s, u"volvo"_s, u"Legg ord"_s, u"Ærø"_s})) << u"Biler"_s
            << QStringList({u"Legg ord"_s, u"volvo"_s, u"SAAB"_s, u"volvo"_s, u"Legg ord"_s, u"Ærø"_s}) << u"awwwww"_s;
        // A list that exists but is empty shows no placeholder, unlike the next row, where the
        // list is absent.
        QTest::newRow("an empty list") << biler << "Biler" << StoreValue(makeTextList()) << "Biler"
                                       << QStringList({u"Legg ord"_s}) << u"a"_s;
        QTest::newRow("no list under the key") << biler << u"Biler"_s << StoreValue() << u"Biler"_s
                                               << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        // A single text is not taken for a list of one word: it counts as no list, and the
        // placeholder appears.
        QTest::newRow("a text under the key") << biler << u"Biler"_s << StoreValue(u"volvo"_s) << u"Biler"_s
                                              << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        QTest::newRow("a built-in list") << StoreValue("WoerterTiere") << "WoerterTiere"
                                         << StoreValue(makeTextList({u"hund"_s, u"katt"_s})) << u"WoerterTiere"_s
                                         << QStringList({u"Legg ord"_s, u"hund"_s, u"katt"_s}) << u"aww"_s;
        // A selection that names no category's words shows none of them.
        QTest::newRow("nothing selected yet") << StoreValue() << u"Biler"_s << StoreValue(makeTextList({u"volvo"_s}))
                                              << u""_s << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        // An empty text as the key ends like no key at all, although the selected list itself has
        // a word.
        QTest::newRow("an empty key") << StoreValue(u""_s) << u"Biler"_s << StoreValue(makeTextList({u"volvo"_s}))
                                      << u""_s << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        // The words are stored under the text "7", so turning the number into a text would find
        // them. The key has to be a text already.
        QTest::newRow("a number as the key") << StoreValue(7) << u"7"_s << StoreValue(makeTextList({u"volvo"_s}))
                                             << u""_s << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        // This key does hold a list of texts, so the type of the value cannot tell it from a word
        // list. The key itself decides.
        QTest::newRow("the own names as the key")
            << StoreValue(u"ownCategoryNames"_s) << u"ownCategoryNames"_s << StoreValue(makeTextList({u"Biler"_s}))
            << u""_s << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        // Belongs to a built-in category but records used words, so it is refused like the list of
        // own names.
        QTest::newRow("a used-word list as the key")
            << StoreValue(u"succeededTiere"_s) << u"succeededTiere"_s << StoreValue(makeTextList({u"nix"_s, u"hund"_s}))
            << u""_s << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
        // The prefix of the built-in lists is kept for the built-in categories. Put before an own
        // name it makes a key that is neither a built-in list nor accepted as an own one.
        QTest::newRow("a list key of no built-in category")
            << StoreValue(u"WoerterBiler"_s) << u"WoerterBiler"_s << StoreValue(makeTextList({u"volvo"_s})) << u""_s
            << QStringList({u"Legg ord"_s, u"Eksempel"_s}) << u"ap"_s;
    }
    void showsTheAddRowThenTheSelectedWordsAsStored()
    {
        QFETCH(StoreValue, selectedKey);
        QFETCH(QString, listKey);
        QFETCH(StoreValue, stored);
        QFETCH(QString, shownKey);
        QFETCH(QStringList, rows);
        QFETCH(QString, rowKinds);
        // The selection is written by hand here, since select() takes a text for the key and some
        // rows need a number or nothing.
        h->store.write(listKey, stored);
        h->store.write(StoreKey::editSelectedListKey, selectedKey);
        h->store.write(StoreKey::editSelectedList, h->store.read(listKey));
        // Taken after the set-up and before the screen opens, so that a write made while opening
        // or filling the list would show as a difference.
        const auto before = storeContents(h->store);

        editWords *words = openWords();
        QVERIFY(words);
        // The name is the store key, not a display name: the built-in list answers "WoerterTiere".
        QCOMPARE(words->kategorieName(), shownKey);
        QCOMPARE(texts(*words->myList()), rows);
        QCOMPARE(kinds(*words->myList()), rowKinds);
        // What the look reads, by the role names it uses.
        const WordListModel &list = *words->myList();
        // The look binds to roles by name, so the numbers are looked up backwards from the names.
        // A name that is not there gives 0, which is Qt's display role.
        const QHash<int, QByteArray> roles = list.roleNames();
        for (int row = 0; row < list.count(); ++row) {
            QCOMPARE(list.data(list.index(row), roles.key("deutsch")).toString(), rows.at(row));
            // The flag follows the place of the row and not its text, so a stored word reading
            // "Legg ord" is not an add row.
            QCOMPARE(list.data(list.index(row), roles.key("isAdd")).toBool(), row == 0);
        }
        QCOMPARE(storeContents(h->store), before); // the word list writes nothing
    }

    void theKeysTheEditorMayWorkOn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("editable");
        // The expected keys come from the table of categories itself, so a category added there is
        // covered here without a new row.
        for (const BuiltInCategory &category : Categories::builtIn())
            QTest::newRow(qPrintable(category.wordListKey())) << category.wordListKey() << true;
        // Own categories use their bare name as the key. That leaves "Dyr" and "Tiere" free to be
        // own names, because the built-in list of animals lies under "WoerterTiere".
        QTest::newRow("an own name") << "Biler" << true;
        QTest::newRow("an own name like a built-in display name") << "Dyr" << true;
        QTest::newRow("an own name like a built-in category key") << "Tiere" << true;
        // Blanks are a name like others; the key is not trimmed, and only the empty text is turned
        // down for having no name.
        QTest::newRow("spaces") << "  " << true;
        QTest::newRow("empty") << "" << false;
        // From here on come keys the game uses for itself. An own category of the same name would
        // put its words over a setting, a counter or a record.
        QTest::newRow("the sound setting") << "soundAn" << false;
        QTest::newRow("the own names") << "ownCategoryNames" << false;
        QTest::newRow("a counter") << "gespielteRundenInsgesamt" << false;
        QTest::newRow("the selected list") << "ausgewaehlteEditKategorie" << false;
        QTest::newRow("a record") << "aktuellerRekordTiere" << false;
        // Refused by its beginning: Biler is no built-in category, so a list of the known ones
        // would not be enough.
        QTest::newRow("a used-word list") << "succeededBiler" << false;
        QTest::newRow("the list prefix alone") << "Woerter" << false;
        // The comparison minds upper and lower case, so this is an ordinary own name, while
        // "WoerterTiere" is the key of a built-in list.
        QTest::newRow("a list key in other letters") << "woertertiere" << true;
        QTest::newRow("a list key of no category") << "WoerterBiler" << false;
    }
    void theKeysTheEditorMayWorkOn()
    {
        QFETCH(QString, key);
        QFETCH(bool, editable);
        // Answered from the text alone, with no store passed in: an own name is accepted whether
        // or not such a category exists.
        QCOMPARE(GameKeys::isWordListKey(key), editable);
    }

    void theAddRowOpensTheNewWordScreenOnTop()
    {
        select(QStringLiteral("WoerterTiere"));
        const auto before = storeContents(h->store);
        editWords *words = openWords();
        words->myList_changeHandler(0);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editWords, ScreenName::addNewWord}));
        // The add row belongs to no word, so nothing is handed over. An invalid variant tells this
        // apart from an entry with an empty text.
        QVERIFY(!h->topData().isValid());
        QCOMPARE(storeContents(h->store), before);
    }

    void aWordRowOpensTheEditScreenWithItsEntry_data()
    {
        // The row counts the add row and the position does not: row 3 is position 2 in the stored
        // list.
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("position");
        const StoreValue list(makeTextList({u"volvo"_s, u"Saab"_s, u"volvo"_s, u"Legg ord"_s}));
        QTest::newRow("the first word") << list << 1 << "volvo" << 0;
        QTest::newRow("a word in its case") << list << 2 << "Saab" << 1;
        // Both rows read "volvo", so the text alone cannot say which one was tapped. Position 2
        // names the second, where a search by text would stop at 0.
        QTest::newRow("a repeated word, the second time") << list << 3 << "volvo" << 2;
        // Row 4 opens the edit screen although it reads like the add row, since the kind of the
        // row decides and not its text.
        QTest::newRow("a stored word reading Legg ord") << list << 4 << "Legg ord" << 3;
        // The placeholder is shown but not stored, so it has no place in the list, and -1 says so.
        QTest::newRow("the placeholder") << StoreValue() << 1 << "Eksempel" << -1;
    }
    void aWordRowOpensTheEditScreenWithItsEntry()
    {
        QFETCH(StoreValue, stored);
        QFETCH(int, row);
        QFETCH(QString, word);
        QFETCH(int, position);
        h->store.write(QStringLiteral("Biler"), stored);
        // Comes after the list is written, because select() copies what lies under the key at that
        // time. For the placeholder's row that is nothing.
        select(QStringLiteral("Biler"));
        const auto before = storeContents(h->store);
        editWords *words = openWords();
        words->myList_changeHandler(row);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editWords, ScreenName::editTheWord}));
        QCOMPARE(storeContents(h->store), before);

        // The tapped entry itself, and the same read as a text or as a map.
        const QVariant handed = h->topData();
        QVERIFY(handed.canConvert<WordListEntry>());
        const WordListEntry entry = handed.value<WordListEntry>();
        QCOMPARE(entry.deutsch, word);
        QCOMPARE(entry.position, position);
        // A variant holding a type of one's own gives a text or a map only when converters for
        // that type are registered. Without them both results would be empty.
        QCOMPARE(handed.toString(), word);
        QCOMPARE(handed.toMap().value(QStringLiteral("deutsch")).toString(), word);
        QCOMPARE(handed.toMap().value(QStringLiteral("position")).toInt(), position);
    }

    void aSecondTapBeforeTheNextScreenOpensIsIgnored()
    {
        select(QStringLiteral("WoerterTiere"));
        editWords *words = openWords();
        // The three taps come before settle(), so the first change of screen is still on its way
        // when the others arrive. The first one wins, and neither row 0 nor row 3 opens anything.
        words->myList_changeHandler(2);
        words->myList_changeHandler(0);
        words->myList_changeHandler(3);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editWords, ScreenName::editTheWord}));
        // The entry handed over is that of the first tap: row 2 is the second word, at index 1.
        QCOMPARE(h->topData().toString(), h->store.read(QStringLiteral("WoerterTiere")).list()->at(1));
    }

    void rowsOutsideTheListOpenNothing()
    {
        // One word gives rows 0 and 1, so 2 is the first row past the end and -1 the last one
        // before the start.
        h->store.write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo")}));
        select(QStringLiteral("Biler"));
        editWords *words = openWords();
        for (int row : {-1, 2, 1000})
            words->myList_changeHandler(row);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editWords}));
    }

    void aScreenNotInTheGameIsNotOpened()
    {
        // Replaces the harness from init() by one without the two neighbours, so that the names a
        // row asks for are unknown to the navigator. The store is new too and has to be seeded
        // again.
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<editWords>(ScreenName::editWords);
        h->registerScreen<editKategorien>(ScreenName::editKategorien);
        GameKeys::seed(h->store);
        select(QStringLiteral("WoerterTiere"));
        editWords *words = openWords();
        words->myList_changeHandler(0);
        words->myList_changeHandler(1);
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editWords}));
        // The two taps that led nowhere must not count as a change under way, or this call would
        // be ignored like a second tap and the player would be stuck in the list.
        words->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien}));
    }

    void theBackButtonAndTheBackKeyReplaceTheWordListByTheEditor_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    void theBackButtonAndTheBackKeyReplaceTheWordListByTheEditor()
    {
        QFETCH(bool, byKey);
        // The list is reached through the editor here, so that two screens lie on the stack and
        // replacing the top one can be told from uncovering the one beneath.
        auto *editor = h->openAs<editKategorien>(ScreenName::editKategorien);
        editor->myList_changeHandler(1); // Dyr
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        auto *words = qobject_cast<editWords *>(h->navigator.currentScreen());
        QVERIFY(words);
        // Taken after the editor has opened the list, since choosing a category writes the
        // selection. Going back must not change the store.
        const auto before = storeContents(h->store);
        if (byKey)
            h->navigator.backKey();
        else
            words->backHanlder();
        h->settle();
        // Two editors: the word list was replaced by a new one, and the first still lies beneath.
        // Leaving by popping would show a single one.
        QCOMPARE(h->stack(), QStringList({ScreenName::editKategorien, ScreenName::editKategorien}));
        // Although a new screen is put in, the movement has to look like a return.
        QVERIFY(h->navigator.slidingBack());
        QCOMPARE(storeContents(h->store), before);
    }

    void theEditorsSelectionIsWhatTheWordListShows_data()
    {
        // The built-in and the own Dyr read alike in the editor, so the row has to decide which
        // list is opened. The own names follow in the order they are stored, the first in row 10
        // and the second in row 11.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("listKey");
        QTest::newRow("built-in Dyr") << 1 << "WoerterTiere";
        QTest::newRow("own Dyr") << 10 << "Dyr";
        QTest::newRow("own named like the row for a new category") << 11 << "Din egen kategori";
    }
    void theEditorsSelectionIsWhatTheWordListShows()
    {
        QFETCH(int, row);
        QFETCH(QString, listKey);
        // Takes the place of the single own name from init(), so the own rows are exactly these
        // two.
        h->store.write(StoreKey::ownCategoryNames,
                       makeTextList({QStringLiteral("Dyr"), QStringLiteral("Din egen kategori")}));
        h->store.write(QStringLiteral("Dyr"), makeTextList({QStringLiteral("Eksempel"), QStringLiteral("Elg")}));
        h->store.write(QStringLiteral("Din egen kategori"), makeTextList({QStringLiteral("Eksempel")}));
        auto *editor = h->openAs<editKategorien>(ScreenName::editKategorien);
        editor->myList_changeHandler(row);
        h->settle();
        auto *words = qobject_cast<editWords *>(h->navigator.currentScreen());
        QVERIFY(words);
        QCOMPARE(words->kategorieName(), listKey);
        // The expected rows are the add text and then the stored list as it is. The built-in row
        // thus follows the seeded words without repeating them here.
        QCOMPARE(texts(*words->myList()), QStringList{WordListEntry::addText} + *h->store.read(listKey).list());
    }

    void aWordListComingBackShowsTheWordsChangedOnTop()
    {
        h->store.write(QStringLiteral("Biler"), makeTextList({QStringLiteral("Eksempel")}));
        select(QStringLiteral("Biler"));
        editWords *words = openWords();
        words->myList_changeHandler(0);
        h->settle();
        // While the new-word screen is on top, two words go into the selected list.
        for (const QString &word : {QStringLiteral("Volvo"), QStringLiteral("Saab")}) {
            // The list is reached through a pointer into the stored value, so the append changes
            // the selected list in the store itself, with no write of that key.
            h->store.read(StoreKey::editSelectedList).list()->append(word);
            // Keeps the category's own entry in step with the selected one, so that the key and
            // the selection lead to the same words.
            h->store.write(QStringLiteral("Biler"), h->store.read(StoreKey::editSelectedList));
        }
        h->navigator.backKey(); // the probe leaves it to the navigator: the word list beneath comes back
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::editWords}));
        // The list that comes back is asked of the navigator again, because the pointer from
        // before need not be the screen now on top.
        words = qobject_cast<editWords *>(h->navigator.currentScreen());
        QVERIFY(words);
        QCOMPARE(texts(*words->myList()), QStringList({u"Legg ord"_s, u"Eksempel"_s, u"Volvo"_s, u"Saab"_s}));
    }

    // A list exported from one game and imported in another, with a fresh store, is played
    // with the same words.
    void anExportedListComesBackWholeInAFreshGame_data()
    {
        // The key finds the words in the store, and the name goes into the file. They are equal
        // for an own category, while the built-in list under "WoerterTiere" travels as "Dyr".
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QString>("name");
        QTest::newRow("an own category") << "Biler"
                                         << "Biler";
        QTest::newRow("a built-in list the player extended") << "WoerterTiere"
                                                             << "Dyr";
    }
    void anExportedListComesBackWholeInAFreshGame()
    {
        QFETCH(QString, listKey);
        QFETCH(QString, name);
        h->store.write(u"Biler"_s, makeTextList({u"Volvo"_s, u"Saab"_s, u"Tesla"_s}));
        // Adds a word that the seed of the second game does not bring, so finding it there later
        // shows that the import carried it over.
        h->store.read(u"WoerterTiere"_s).list()->append(u"Jerv"_s);
        // A copy of the words as they are before the export, to compare with after they have gone
        // through the file.
        const QStringList words = *h->store.read(listKey).list();
        select(listKey);
        editWords *screen = openWords();
        QVERIFY(screen);
        QCOMPARE(screen->exportFile().fileName(), name + u".txt"_s);
        // The button writes nothing yet: it emits one request for a file dialog, and the list is
        // saved when the accepted handler gets the chosen file.
        QSignalSpy wanted(screen, &editWords::exportWanted);
        screen->exportButton_clickHandler();
        QCOMPARE(wanted.size(), 1);
        QVERIFY(screen->showsDialog());
        const QString file = h->dir.filePath(u"delt.txt"_s);
        screen->exportDialog_acceptedHandler(QUrl::fromLocalFile(file));
        QCOMPARE(screen->noticeDialog()->text(), u"Listen er lagret i delt.txt."_s);
        // The notice counts as a dialog as well. The back key therefore closes it first and
        // reports the key as used, and the screen stays.
        QVERIFY(screen->showsDialog());
        QVERIFY(screen->backKey());
        QCOMPARE(screen->noticeDialog()->text(), QString());
        QVERIFY(!screen->showsDialog());

        // Declared before the store that lies in it, so the folder is removed after the store is
        // gone.
        QTemporaryDir elsewhere;
        PropertyStore fresh(elsewhere.filePath(u"store.json"_s));
        GameKeys::seed(fresh);
        const CategoryImport import = CategoryImport::fromFile(file);
        // The file is called delt.txt, so a name of Biler or Dyr can only come from its contents.
        QCOMPARE(import.suggestedName(), name);
        // Under its own name in a game that has the built-in lists as shipped, and under
        // another, where every word comes as it was.
        QCOMPARE(import.store(fresh, name), CategoryImport::Stored::Done);
        QCOMPARE(import.store(fresh, u"Delt"_s), CategoryImport::Stored::Done);
        // Nothing lay under this name before, so the list has to match word for word and in the
        // same order.
        QCOMPARE(*fresh.read(u"Delt"_s).list(), words);
        // Importing as "Dyr" has to reach the built-in list under its key. That list had words
        // already, so only their presence is checked, not the order or the number.
        const QStringList merged = *fresh.read(listKey).list();
        for (const QString &word : words)
            QVERIFY2(merged.contains(word), qPrintable(word));
    }

    void anExportThatCannotBeWrittenSaysSo_data()
    {
        // The target is a path inside the harness's folder. An empty one stands for an address on
        // the web, which is no local file.
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a folder in the file's place") << "Biler"
                                                      << "folder"
                                                      << "Listen kunne ikke lagres der. Velg et annet sted.";
        QTest::newRow("a folder that is not there") << "Biler"
                                                    << "missing/ord.txt"
                                                    << "Listen kunne ikke lagres der. Velg et annet sted.";
        QTest::newRow("a web address") << "Biler"
                                       << ""
                                       << "Listen kunne ikke lagres der. Velg et annet sted.";
        // Refused at the button, before a file is asked for, so the target in this row is not
        // used.
        QTest::newRow("no words to save") << "Tom"
                                          << "ord.txt"
                                          << "Kategorien har ingen ord å lagre.";
    }
    void anExportThatCannotBeWrittenSaysSo()
    {
        QFETCH(QString, listKey);
        QFETCH(QString, target);
        QFETCH(QString, notice);
        h->store.write(u"Biler"_s, makeTextList({u"Volvo"_s}));
        h->store.write(u"Tom"_s, makeTextList());
        // Takes the name that the first row wants for its file. The folder "missing" is not made,
        // which is what the second row needs.
        QVERIFY(QDir(h->dir.path()).mkdir(u"folder"_s));
        select(listKey);
        editWords *screen = openWords();
        QVERIFY(screen);
        screen->exportButton_clickHandler();
        // A notice already shown means that the export ended at the button, as it does for an
        // empty list. Otherwise the dialog is answered with the row's target.
        if (screen->noticeDialog()->text().isEmpty())
            screen->exportDialog_acceptedHandler(target.isEmpty() ? QUrl(u"https://example.org/ord.txt"_s)
                                                                  : QUrl::fromLocalFile(h->dir.filePath(target)));
        QCOMPARE(screen->noticeDialog()->text(), notice);
    }

    void theLayoutIsTheListScreens()
    {
        select(QStringLiteral("WoerterTiere"));
        editWords *words = openWords();
        QCOMPARE(words->layout(), ListScreenLayout::forScreen(h->metrics, ListScreenLayout::oneLineRow));
        QSignalSpy changed(words, &Screen::layoutChanged);
        h->metrics.setSize(1920, 1080);
        // Width and height change together, yet the screen announces a single new layout.
        QCOMPARE(changed.count(), 1);
        // Turned on its side, the screen is scaled by its height: 1080 / 1600 = 0.675.
        QCOMPARE(words->layout().rowScale, 1080.0 / 1600);
        QCOMPARE(words->layout(), ListScreenLayout::forScreen(h->metrics, ListScreenLayout::oneLineRow));
    }
};

// Needs an event loop but no window, so it runs without a display. The class with its Q_OBJECT is
// in this source, which is why the generated moc code is included after it.
QTEST_GUILESS_MAIN(EditWordsTest)
#include "tst_editwords.moc"

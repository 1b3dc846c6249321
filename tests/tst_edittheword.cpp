/*
 * Checks how the edit-word screen replaces a word in a category's list, and when it refuses to or
 * gives way to the word list. openFor() seeds a store, writes and selects a list and opens the
 * screen on an entry; a test then types and saves through helpers of InputScreenFixture and
 * compares the list in memory, on disk and in the editor's selection. The order matters, because
 * the screen judges its word against the selection as it opens. Most tests work on the harness `h`
 * without a window, and the last one repeats the main path in the running game.
 */
#include "EditorStore.h"
#include "GameKeyNames.h"
#include "InputScreenFixture.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/editor/editTheWord.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The two kinds of list key: an own category is stored under its own name, a built-in one under a
// fixed key.
const QString biler = QStringLiteral("Biler");
const QString tiere = QStringLiteral("WoerterTiere");

// A word-list entry as a list screen may hand it over: a value type with the word in `deutsch`.
struct GadgetEntry
{
    // Makes the property readable by name through the meta-object although the type is no QObject,
    // which is how a field can be found in a value held by a QVariant.
    Q_GADGET
    Q_PROPERTY(QString deutsch MEMBER deutsch)
public:
    QString deutsch;
};

// The same as an object.
class ObjectEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deutsch MEMBER deutsch CONSTANT)
public:
    // To be set before the entry is handed over: the property is CONSTANT, so no signal tells of a
    // later change.
    QString deutsch;
};
} // namespace

// The edit-word screen on a real store file: the new word in the old word's place,
// saved; the words it refuses; what it does when the old word or the list is gone.
class EditTheWordTest : public QObject, public InputScreenFixture
{
    Q_OBJECT

    // A seeded store in which the list key holds these words (none: no list), selected in the editor.
    editTheWord *openFor(const QString &listKey, const std::optional<QStringList> &words, const QVariant &entry)
    {
        // Seeding comes first so that the given words replace a seeded list. Without words, a
        // built-in key keeps its seeded list, while "Biler" has none.
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, makeTextList({biler}));
        if (words)
            h->store.write(listKey, makeTextList(*words));
        // Selected only after the list is written, since the selection has to share the very list
        // stored under its key.
        selectForEditing(h->store, listKey);
        // The result is null when the screen gave way to the word list while opening, so callers
        // check it before use.
        return h->openAs<editTheWord>(ScreenName::editTheWord, entry);
    }

    // A save counts only if the word list is on top, the store and its file both hold the words in
    // this order, and the editor's selection still shares the list. A selection with a copy of its
    // own would miss later changes.
    void verifySaved(const QString &listKey, const QStringList &words)
    {
        verifyListOnTop();
        QCOMPARE(shown(h->store.read(listKey)), QVariant(words));
        QCOMPARE(onDisk(h->store, listKey), QVariant(words));
        verifySelectionShares(h->store, listKey);
    }

public:
    // The fixture is told which screen is under test and which one must be on top after a save or
    // a way back.
    EditTheWordTest() : InputScreenFixture(ScreenName::editTheWord, ScreenName::editWords) {}

private slots:
    // Qt Test calls this before each data row as well, so no row sees the store another one left
    // behind.
    void init() { makeHarness<editTheWord>(); }

    void oldWordStandsReadyInTheInput()
    {
        editTheWord *screen = openFor(biler, QStringList{QStringLiteral("volvo")}, QStringLiteral("volvo"));
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("Redigere ord"));
        QCOMPARE(screen->inputName(), QStringLiteral("Ord"));
        QCOMPARE(screen->oldGermanWord(), QStringLiteral("volvo"));
        QCOMPARE(screen->text(), QStringLiteral("volvo"));
        // Five letters of the ten a word may have.
        QCOMPARE(screen->fillText(), QStringLiteral("5 / 10"));
        QCOMPARE(screen->noticeText(), QString());
        // Said as the screen comes, wherever the focus is: a screen reader hears no focus
        // come to an input whose filling moved its caret.
        QCOMPARE(screen->announcement(), QStringLiteral("Redigere ord. Ord: volvo"));
    }

    void entryIsReadFromItsDeutschField_data()
    {
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<QString>("word");
        QTest::newRow("the word as a text") << QVariant(QStringLiteral("hund")) << "hund";
        QTest::newRow("a map") << QVariant(QVariantMap{{QStringLiteral("deutsch"), QStringLiteral("katt")}}) << "katt";
        QTest::newRow("a value type") << QVariant::fromValue(GadgetEntry{QStringLiteral("elg")}) << "elg";
        QTest::newRow("nothing") << QVariant() << "";
        // A number is not turned into text: 5 gives no word, not "5".
        QTest::newRow("a number") << QVariant(5) << "";
        QTest::newRow("a map without the field") << QVariant(QVariantMap{{QStringLiteral("word"), 1}}) << "";
    }
    void entryIsReadFromItsDeutschField()
    {
        QFETCH(QVariant, entry);
        QFETCH(QString, word);
        QCOMPARE(editTheWord::deutschOf(entry), word);
        // No list is given, so the seeded animals stand. "hund", "katt" and "elg" must be among
        // them, or the screen would give way for a word it cannot find.
        editTheWord *screen = openFor(tiere, std::nullopt, entry);
        if (word.isEmpty()) {
            // No word to edit: the word list instead.
            QVERIFY(!screen);
            QCOMPARE(h->stack(), QStringList{ScreenName::editWords});
            return;
        }
        QVERIFY(screen);
        QCOMPARE(screen->oldGermanWord(), word);
        QCOMPARE(screen->text(), word);
    }

    void entryAsAnObjectIsRead()
    {
        ObjectEntry entry;
        entry.deutsch = QStringLiteral("ugle");
        // Handed over as a plain QObject pointer, so the field has to be found through the
        // object's own meta-object and not through the static type.
        QCOMPARE(editTheWord::deutschOf(QVariant::fromValue<QObject *>(&entry)), QStringLiteral("ugle"));
    }

    void newWordTakesTheOldWordsPlace_data()
    {
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("in the middle") << biler << QStringList{u"saab"_s, u"volvo"_s, u"tesla"_s} << u"volvo"_s
                                       << u"Polestar"_s << QStringList{u"saab"_s, u"Polestar"_s, u"tesla"_s};
        QTest::newRow("first") << biler << QStringList{u"saab"_s, u"volvo"_s} << u"saab"_s << u"Skoda"_s
                               << QStringList{u"Skoda"_s, u"volvo"_s};
        QTest::newRow("last") << biler << QStringList{u"saab"_s, u"volvo"_s} << u"volvo"_s << u"Lada"_s
                              << QStringList{u"saab"_s, u"Lada"_s};
        // Only the first match is replaced: fiat, saab, fiat becomes Seat, saab, fiat.
        QTest::newRow("twice: the first one") << biler << QStringList{u"fiat"_s, u"saab"_s, u"fiat"_s} << u"fiat"_s
                                              << u"Seat"_s << QStringList{u"Seat"_s, u"saab"_s, u"fiat"_s};
        // The old word is looked up with its case, so "fiat" is found at index 1 and "Fiat" at
        // index 0 stays.
        QTest::newRow("found with its case") << biler << QStringList{u"Fiat"_s, u"fiat"_s} << u"fiat"_s << u"Opel"_s
                                             << QStringList{u"Fiat"_s, u"Opel"_s};
        QTest::newRow("Norwegian letters")
            << biler << QStringList{u"bil"_s} << u"bil"_s << u"Bærum"_s << QStringList{u"Bærum"_s};
        // Exactly at the limit of ten, so it still passes.
        QTest::newRow("ten letters") << biler << QStringList{u"bil"_s} << u"bil"_s << u"Mercedesen"_s
                                     << QStringList{u"Mercedesen"_s};
        // The input filters before the save: "Al fa 1" loses two spaces and the digit and is
        // stored as "Alfa".
        QTest::newRow("spaces and digits dropped")
            << biler << QStringList{u"bil"_s} << u"bil"_s << u"Al fa 1"_s << QStringList{u"Alfa"_s};
    }
    void newWordTakesTheOldWordsPlace()
    {
        QFETCH(QString, listKey);
        QFETCH(QStringList, words);
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        editTheWord *screen = openFor(listKey, words, old);
        QVERIFY(screen);
        // Taken once the screen is open, so the comparison at the end covers the save alone.
        auto expected = storeContents(h->store);
        save(screen, typed);
        verifySaved(listKey, after);
        // Just two keys may differ afterwards, the category's list and the selection that shares
        // it. A save that touched anything else in the store fails the last comparison.
        expected.insert(listKey, makeTextList(after));
        expected.insert(StoreKey::editSelectedList, makeTextList(after));
        QCOMPARE(storeContents(h->store), expected);
    }

    void wordChangedInABuiltInCategory()
    {
        // Seeded here to learn the list before the screen opens. openFor() seeds again, and the
        // final comparison relies on that giving the same animals.
        GameKeys::seed(h->store);
        QStringList animals = *h->store.read(tiere).list();
        const qsizetype index = animals.indexOf(QStringLiteral("ulv"));
        // Not merely present but past the first place, so a save that always wrote to index 0
        // would be noticed.
        QVERIFY(index > 0);
        editTheWord *screen = openFor(tiere, std::nullopt, QStringLiteral("ulv"));
        QVERIFY(screen);
        save(screen, QStringLiteral("Ulvunge"));
        animals[index] = QStringLiteral("Ulvunge");
        verifySaved(tiere, animals);
    }

    // A longer word that would take the store into the room kept for play is refused with
    // the notice that says why, and the old word stays; one that fits takes its place.
    void aLongerWordIsRefusedWhereTheStoreHasNoRoom_data()
    {
        QTest::addColumn<int>("room"); // bytes left before the room kept for play
        QTest::addColumn<bool>("saved");
        QTest::newRow("room for it") << 3 << true; // "volvo" becomes "volvoene"
        QTest::newRow("one byte short") << 2 << false;
    }
    void aLongerWordIsRefusedWhereTheStoreHasNoRoom()
    {
        QFETCH(int, room);
        QFETCH(bool, saved);
        editTheWord *screen = openFor(biler, QStringList{u"saab"_s, u"volvo"_s}, QStringLiteral("volvo"));
        QVERIFY(screen);
        // Filled only after the screen is open, so that the save is the one step that meets the
        // limit. The new word is 8 bytes in place of 5, so a room of 3 is just enough and 2 is
        // not.
        fillUntilRoomIsLeft(h->store, room);
        if (saved) {
            save(screen, QStringLiteral("volvoene"));
            verifyListOnTop();
            QCOMPARE(*h->store.read(biler).list(), (QStringList{u"saab"_s, u"volvoene"_s}));
        } else {
            verifySaveRefused(screen, QStringLiteral("volvoene"));
            QCOMPARE(screen->noticeText(), InputScreen::storeFullNotice());
        }
    }

    void wordAlreadyInTheListShowsVorhanden_data()
    {
        QTest::addColumn<QString>("typed");
        // Saving the word unchanged counts as a duplicate too, since the old word itself is still
        // in the list.
        QTest::newRow("unchanged") << "hund";
        QTest::newRow("only the case changed") << "Hund";
        QTest::newRow("capitals") << "HUND";
        // The list holds "Katt". Duplicates are compared without regard to case, unlike the lookup
        // of the old word, which needs the exact case.
        QTest::newRow("another word of the list") << "katt";
        // Ignoring case must reach beyond ASCII: "BJØRN" has to match "bjørn".
        QTest::newRow("another word in another case") << "BJØRN";
    }
    void wordAlreadyInTheListShowsVorhanden()
    {
        QFETCH(QString, typed);
        editTheWord *screen = openFor(tiere, QStringList{u"hund"_s, u"Katt"_s, u"bjørn"_s}, QStringLiteral("hund"));
        QVERIFY(screen);
        verifySaveRefused(screen, typed);
        QVERIFY(screen->vorhanden());
        QCOMPARE(screen->noticeText(), editTheWord::vorhandenNotice());
        // A notice is what is told from then on.
        QCOMPARE(screen->announcement(), editTheWord::vorhandenNotice());
    }

    void oldWordGoneFromTheListAddsTheNewOneAtTheEnd()
    {
        editTheWord *screen = openFor(biler, QStringList{u"saab"_s, u"tesla"_s, u"volvo"_s}, QStringLiteral("tesla"));
        QVERIFY(screen);
        // Changed under the open screen, by anything other than these screens.
        h->store.write(biler, makeTextList({QStringLiteral("saab"), QStringLiteral("volvo")}));
        // The old word is looked up in the list as it is when saving. "tesla" is gone, so
        // "Polestar" goes to the end, and "volvo", which has moved up to index 1, is not
        // overwritten.
        save(screen, QStringLiteral("Polestar"));
        verifySaved(biler, {QStringLiteral("saab"), QStringLiteral("volvo"), QStringLiteral("Polestar")});
    }

    void aWordNoLongerInTheListIsNotOfferedForEditing_data()
    {
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<std::optional<QStringList>>("words");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("offered");
        const std::optional<QStringList> cars = QStringList{u"Tesla"_s, u"Volvo"_s, u"Saab"_s};
        // No value means that no list is written for the key. An empty list is a different case:
        // it exists, and it does not contain the word.
        const std::optional<QStringList> none;
        QTest::newRow("in the list") << biler << cars << "Volvo" << true;
        QTest::newRow("changed since") << biler << cars << "Eksempel" << false;
        QTest::newRow("in another case") << biler << cars << "volvo" << false;
        QTest::newRow("no word handed over") << biler << cars << "" << false;
        QTest::newRow("in a built-in list")
            << tiere << std::optional<QStringList>{{u"hund"_s, u"katt"_s}} << u"katt"_s << true;
        QTest::newRow("gone from a built-in list")
            << tiere << std::optional<QStringList>{{u"hund"_s, u"Gaupe"_s}} << u"katt"_s << false;
        // Without any list the word list shows "Eksempel", so that word may be edited although it
        // is stored nowhere. As soon as a list exists, even an empty one, it is an unknown word
        // like any other.
        QTest::newRow("the placeholder of no list") << biler << none << "Eksempel" << true;
        QTest::newRow("the placeholder once a list is made")
            << biler << std::optional<QStringList>{{u"Tesla"_s}} << u"Eksempel"_s << false;
        QTest::newRow("an empty list") << biler << std::optional<QStringList>{QStringList{}} << "Eksempel" << false;
    }
    void aWordNoLongerInTheListIsNotOfferedForEditing()
    {
        // An edit screen left beneath a saved change is rebuilt when the back key walks down to it.
        QFETCH(QString, listKey);
        QFETCH(std::optional<QStringList>, words);
        QFETCH(QString, entry);
        QFETCH(bool, offered);
        const Screen *screen = openFor(listKey, words, entry);
        // Compared again after settling, so that neither staying nor giving way may write to the
        // store.
        const auto before = storeContents(h->store);
        h->settle();
        if (offered) {
            QCOMPARE(h->stack(), QStringList{ScreenName::editTheWord});
            QCOMPARE(h->navigator.currentScreen(), screen);
            QCOMPARE(qobject_cast<const editTheWord *>(screen)->text(), entry);
        } else {
            // The word list, as its back key would show it.
            QCOMPARE(h->stack(), QStringList{ScreenName::editWords});
            QVERIFY(h->navigator.slidingBack());
        }
        QCOMPARE(storeContents(h->store), before);
        // Writing values to the store makes no file by itself, so a file here would mean that
        // opening the screen had saved.
        QVERIFY(!QFile::exists(h->store.filePath()));
    }

    void placeholderOfACategoryWithoutAListBecomesItsFirstWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("changed") << "Volvo";
        // Saving it unchanged is accepted here, because there is no list yet in which it could be
        // a duplicate.
        QTest::newRow("kept as it is") << "Eksempel";
    }
    void placeholderOfACategoryWithoutAListBecomesItsFirstWord()
    {
        QFETCH(QString, typed);
        // The word list shows "Eksempel" for a selected key that holds no list.
        editTheWord *screen = openFor(biler, std::nullopt, QStringLiteral("Eksempel"));
        QVERIFY(screen);
        // Opening the screen must not create the list; the save below does, with the typed word as
        // its only entry.
        QVERIFY(!h->store.read(biler).hasValue());
        QCOMPARE(screen->noticeText(), QString());
        save(screen, typed);
        verifySaved(biler, {typed});
    }

    void longWordsAreShownWholeAndRefused()
    {
        // Stored before the limit, or a seeded word the game has not dropped yet.
        editTheWord *screen = openFor(biler, QStringList{u"Lamborghinier"_s, u"saab"_s},
                                      QStringLiteral("Lamborghinier"));
        QVERIFY(screen);
        QCOMPARE(screen->text(), QStringLiteral("Lamborghinier"));
        QVERIFY(screen->overLimit());
        verifySaveRefused(screen, screen->text());
        // This word is in the list and has 13 letters, so both refusals would fit. The notice
        // shows that length is judged before the duplicate.
        QCOMPARE(screen->notice(), InputScreen::Notice::TooLong);
        QCOMPARE(screen->noticeText(), editTheWord::tooLongNotice());
        // A refusal leaves the screen usable: the shorter word is saved next and takes the long
        // one's place at index 0.
        save(screen, QStringLiteral("Lambo"));
        verifySaved(biler, {QStringLiteral("Lambo"), QStringLiteral("saab")});
    }

    void wordLongerThanTheBoardIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("eleven letters") << "Flodhesteku";
        // The input takes more letters than a word may have, up to its capacity, so the limit has
        // to hold at the save and not only while typing.
        QTest::newRow("as many as the input takes") << QString(InputScreen::capacity, u'z');
    }
    void wordLongerThanTheBoardIsRefused()
    {
        QFETCH(QString, typed);
        editTheWord *screen = openFor(tiere, QStringList{u"hund"_s}, QStringLiteral("hund"));
        QVERIFY(screen);
        verifySaveRefused(screen, typed);
        // The refused word stays whole in the input instead of being cut to ten letters.
        QCOMPARE(screen->text(), typed);
        QCOMPARE(screen->noticeText(), editTheWord::tooLongNotice());
    }

    void filledInWordIsNotAlteredUntilEdited()
    {
        // A word the input could not take as typed: it stands as stored.
        const QString stored = QStringLiteral("Citroën 2CV");
        editTheWord *screen = openFor(biler, QStringList{stored}, stored);
        QVERIFY(screen);
        QCOMPARE(screen->text(), stored);
        // The validator takes text and caret by reference and may rewrite them, so it gets local
        // copies that can be compared afterwards.
        QString shownByTheInput = stored;
        int cursor = int(stored.size());
        // The "ë", the space and the digit would not pass as typed text, but the untouched stored
        // word is acceptable and must come back unaltered. Otherwise just opening the screen would
        // change the word.
        QCOMPARE(screen->validator()->validate(shownByTheInput, cursor), QValidator::Acceptable);
        QCOMPARE(shownByTheInput, stored);
        // Once edited, the restriction applies to all of it.
        screen->input_changeHandler(stored + u's');
        // The added "s" makes it an edit: "Citroën 2CVs" loses "ë", the space and "2", which
        // leaves nine letters.
        QCOMPARE(screen->text(), QStringLiteral("CitronCVs"));
        shownByTheInput = stored + u's';
        cursor = int(shownByTheInput.size());
        // The validator has to reach the same text as the handler, or the input would show
        // something other than what gets saved.
        screen->validator()->validate(shownByTheInput, cursor);
        QCOMPARE(shownByTheInput, QStringLiteral("CitronCVs"));
        save(screen, screen->text());
        verifySaved(biler, {QStringLiteral("CitronCVs")});
    }

    void emptiedWordCannotBeSaved()
    {
        editTheWord *screen = openFor(tiere, QStringList{u"hund"_s}, QStringLiteral("hund"));
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        QSignalSpy notices(screen, &InputScreen::noticeChanged);
        save(screen, QString());
        // A digit, a space and a digit are all dropped, so this is an empty word as well.
        save(screen, QStringLiteral("1 2"));
        verifyRefused(screen, before);
        // An empty word is refused silently, so neither attempt may raise a notice.
        QCOMPARE(notices.count(), 0);
    }

    void noUsableSelectionWritesNothing_data()
    {
        QTest::addColumn<StoreValue>("selected");
        QTest::newRow("never selected") << StoreValue();
        QTest::newRow("empty key") << StoreValue(QString());
        QTest::newRow("a setting") << StoreValue(StoreKey::soundOn);
        QTest::newRow("a counter") << StoreValue(StoreKey::roundsPlayed);
        // Shaped like the key of a built-in list, but no category has it, so the form of a key
        // alone does not make it usable.
        QTest::newRow("a list of no category") << StoreValue(QStringLiteral("WoerterBiler"));
    }
    void noUsableSelectionWritesNothing()
    {
        QFETCH(StoreValue, selected);
        GameKeys::seed(h->store);
        // Written straight to the store, past selectForEditing(), so that the screen meets keys
        // that belong to no word list.
        h->store.write(StoreKey::editSelectedListKey, selected);
        // Unlike a missing word, an unusable selection does not lead to the word list: the screen
        // stays open and tells at once why nothing can be saved.
        auto *screen = h->openAs<editTheWord>(ScreenName::editTheWord, QStringLiteral("Eksempel"));
        QVERIFY(screen);
        QCOMPARE(screen->noticeText(), editTheWord::noWordListNotice());
        verifySaveRefused(screen, QStringLiteral("Ulv"));
    }

    // The rows set `backKey`, so the same test runs for the back key and for the other way back.
    void backLeadsToTheWordListWritingNothing_data() { addBackRows(); }
    void backLeadsToTheWordListWritingNothing()
    {
        QFETCH(bool, backKey);
        editTheWord *screen = openFor(tiere, QStringList{u"hund"_s}, QStringLiteral("hund"));
        QVERIFY(screen);
        // An edit is left pending, so that a way back which saved it would show in the store.
        screen->input_changeHandler(QStringLiteral("Ulv"));
        verifyBackWritesNothing(screen, backKey);
    }

    void aSecondTapChangesOnce()
    {
        editTheWord *screen = openFor(biler, QStringList{u"saab"_s}, QStringLiteral("saab"));
        QVERIFY(screen);
        screen->input_changeHandler(QStringLiteral("Lada"));
        screen->saveButton_clickHandler();
        // Nothing has settled since the first save, so the second word, the second tap and the
        // back key all arrive while the word list is still coming. Only "Lada" may be stored, and
        // the word list must end on top.
        screen->input_changeHandler(QStringLiteral("Opel"));
        screen->saveButton_clickHandler();
        h->navigator.backKey();
        h->settle();
        verifySaved(biler, {QStringLiteral("Lada")});
    }

    // In the real window, as a player uses it.

    void changedWordIsSavedByTheSavePicture()
    {
        const auto game = startGame();
        QVERIFY(game);
        selectForEditing(game->store(), tiere);
        QStringList animals = *game->store().read(tiere).list();
        const qsizetype index = animals.indexOf(QStringLiteral("ekorn"));
        QVERIFY(index >= 0);
        show(*game, QStringLiteral("ekorn"));
        QVERIFY(game->findAccessible(QStringLiteral("Redigere ord")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        QVERIFY(input);
        // Typing goes to the item with the focus, so the later keystrokes depend on the input
        // having it without a tap.
        QVERIFY(input->hasActiveFocus());
        QCOMPARE(input->property("text").toString(), QStringLiteral("ekorn"));
        // The counter as a screen reader hears it, in words instead of "5 / 10".
        QVERIFY(game->findAccessible(QStringLiteral("5 av 10 tegn")));

        // Saved unchanged: it is there already.
        QVERIFY(game->tap(QStringLiteral("Lagre")));
        QVERIFY(game->findAccessible(editTheWord::vorhandenNotice()));

        // No text is selected and the caret is still at the end after the refused save, so the
        // letters extend "ekorn" to "ekornunge", nine letters and within the limit.
        game->type(QStringLiteral("unge"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("ekornunge"));
        QVERIFY(game->tap(QStringLiteral("Lagre")));
        // The edit screen stays on the stack beneath the word list, which is why it has to check
        // its word again when the back key reaches it.
        QCOMPARE(game->navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::editTheWord, ScreenName::editWords}));
        animals[index] = QStringLiteral("ekornunge");
        QCOMPARE(onDisk(game->store(), tiere), QVariant(animals));
        // The file has to record that both keys share one list. Two equal copies would pass the
        // comparison above but drift apart after the next load.
        QVERIFY(shareOnDisk(game->store(), StoreKey::editSelectedList, tiere));
    }
};

QTEST_MAIN(EditTheWordTest)
#include "tst_edittheword.moc"

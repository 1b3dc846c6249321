/*
 * Drives the new-word screen against a store file and checks three things after each save: the
 * notice, the screen stack and what the store holds. Most tests follow one path: the store is
 * filled and a list selected first, the screen is opened on that selection, a word is typed and
 * saved, and the result is compared with a snapshot taken just before. Tests with a _data twin run
 * once per row, so a rule and its limits sit side by side. The last test starts a game of its own
 * and goes through keys, taps and accessible names instead of calling the screen's handlers.
 */
#include "EditorStore.h"
#include "GameKeyNames.h"
#include "InputScreenFixture.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/editor/addNewWord.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
// An own category's list is stored under the bare name of the category, so this text serves both
// as the entry in the names list and as the store key.
const QString biler = QStringLiteral("Biler");
// A built-in category's list has the prefix Woerter in its key, unlike an own category's.
const QString tiere = QStringLiteral("WoerterTiere");
} // namespace

// The new-word screen on a real store file: the word appended to the selected
// category's list and saved, the words it refuses, and the way back.
class AddNewWordTest : public QObject, public InputScreenFixture
{
    Q_OBJECT

    // A seeded store with the own category Biler, and this list selected in the editor.
    addNewWord *openFor(const QString &listKey)
    {
        // The order matters: the store is filled, then the list is selected, and the screen opens
        // last, because it judges the selection as it opens.
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, makeTextList({biler}));
        // One word has a capital and one does not, so the duplicate rows can show that case is
        // ignored on the stored side as well as on the typed side.
        h->store.write(biler, makeTextList({QStringLiteral("Eksempel"), QStringLiteral("volvo")}));
        selectForEditing(h->store, listKey);
        return h->openAs<addNewWord>(ScreenName::addNewWord);
    }

public:
    // editWords is where both a saved word and the way back lead.
    AddNewWordTest() : InputScreenFixture(ScreenName::addNewWord, ScreenName::editWords) {}

private slots:
    // Qt Test calls this before each data row too, so a word saved in one row cannot turn up as a
    // duplicate in the next.
    void init() { makeHarness<addNewWord>(); }

    void screenShowsItsTitleAndTheLimit()
    {
        addNewWord *screen = openFor(tiere);
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("Legg ord"));
        QCOMPARE(screen->inputName(), QStringLiteral("Ord"));
        QCOMPARE(screen->selectedListKey(), tiere);
        QVERIFY(screen->wordInput());
        QCOMPARE(screen->limitText(), QStringLiteral("maksimalt 10 tegn"));
        QCOMPARE(screen->fillText(), QStringLiteral("0 / 10"));
        QCOMPARE(screen->noticeText(), QString());
        // Calling the handler stands for typing; the counter follows the text at once, without a
        // save.
        screen->input_changeHandler(QStringLiteral("Ulv"));
        QCOMPARE(screen->fillText(), QStringLiteral("3 / 10"));
        // The same count worded for accessibility: the window test below finds its counter by this
        // form, not by the one with the slash.
        QCOMPARE(screen->fillSpoken(), QStringLiteral("3 av 10 tegn"));
        QVERIFY(!screen->overLimit());
    }

    void wordIsAppendedAsTypedAndSaved_data()
    {
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");
        QTest::newRow("built-in category") << tiere << "Ulvunge"
                                           << "Ulvunge";
        QTest::newRow("own category") << biler << "Saab"
                                      << "Saab";
        QTest::newRow("Norwegian letters, case as typed") << tiere << "BLÅmåke"
                                                          << "BLÅmåke";
        // Exactly at the limit of 10, so still accepted; the eleven-letter row further down is the
        // first length refused.
        QTest::newRow("ten letters") << tiere << "Ulvehunder"
                                     << "Ulvehunder";
        QTest::newRow("one letter") << biler << "Q"
                                    << "Q";
        // Duplicates are looked for only in the selected list: "hund" is refused for WoerterTiere
        // below, yet it is a new word for Biler.
        QTest::newRow("in another category too") << biler << "hund"
                                                 << "hund";
        // The input drops the two spaces and the three digits before the save, so four letters are
        // left to store.
        QTest::newRow("spaces and digits dropped") << biler << "Al fa 147"
                                                   << "Alfa";
        // An own category named like a built-in key before such names were refused keeps working.
        QTest::newRow("own category named Tiere") << "Tiere"
                                                  << "Ørn"
                                                  << "Ørn";
    }
    void wordIsAppendedAsTypedAndSaved()
    {
        QFETCH(QString, listKey);
        QFETCH(QString, typed);
        QFETCH(QString, word);
        // Only this row needs a list that openFor does not write itself, and it has to exist
        // before the key is selected.
        if (listKey == QLatin1String("Tiere"))
            h->store.write(listKey, makeTextList({QStringLiteral("elg")}));
        addNewWord *screen = openFor(listKey);
        QVERIFY(screen);
        const QStringList before = *h->store.read(listKey).list();
        // Taken after openFor, so that what the set-up wrote counts as the starting point and only
        // the save can make a difference.
        auto expected = storeContents(h->store);
        save(screen, typed);

        verifyListOnTop();
        const QStringList after = before + QStringList{word};
        // Compares the order too: the new word must come last, with the earlier words unmoved.
        QCOMPARE(onDisk(h->store, listKey), QVariant(after));
        QCOMPARE(onDisk(h->store, StoreKey::editSelectedListKey), QVariant(listKey));
        verifySelectionShares(h->store, listKey);
        // Nothing else changed.
        expected.insert(listKey, makeTextList(after));
        // The selected list is held under a key of its own as well, so a save has to show in two
        // entries; updating just one would leave the editor with the old words.
        expected.insert(StoreKey::editSelectedList, makeTextList(after));
        QCOMPARE(storeContents(h->store), expected);
    }

    void wordAlreadyInTheListShowsVorhanden_data()
    {
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<QString>("typed");
        QTest::newRow("same") << tiere << "hund";
        QTest::newRow("capital initial") << tiere << "Hund";
        QTest::newRow("capitals") << tiere << "HUND";
        // Needs case folding beyond ASCII: folding only A to Z would leave Ø and ø different and
        // let the word in twice.
        QTest::newRow("Norwegian capitals") << tiere << "BJØRN";
        // Stored as "Eksempel" and typed in capitals, so neither side can be compared as it
        // stands.
        QTest::newRow("stored with a capital") << biler << "EKSEMPEL";
        QTest::newRow("stored in small letters") << biler << "Volvo";
    }
    void wordAlreadyInTheListShowsVorhanden()
    {
        QFETCH(QString, listKey);
        QFETCH(QString, typed);
        addNewWord *screen = openFor(listKey);
        QVERIFY(screen);
        verifySaveRefused(screen, typed);
        QVERIFY(screen->vorhanden());
        QCOMPARE(screen->noticeText(), addNewWord::vorhandenNotice());
        // Another word is saved; the notice stayed until then.
        screen->input_changeHandler(QStringLiteral("Ulvunge"));
        QVERIFY(screen->vorhanden());
        // The click is made apart from the typing, unlike with save(), so that the notice can be
        // checked between the two.
        screen->saveButton_clickHandler();
        h->settle();
        // The stack is listed from the bottom up: the word list is put on top of the new-word
        // screen, which stays beneath it.
        QCOMPARE(h->stack(), QStringList({ScreenName::addNewWord, ScreenName::editWords}));
        QCOMPARE(h->store.read(listKey).list()->constLast(), QStringLiteral("Ulvunge"));
    }

    void wordLongerThanTheBoardIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("eleven letters") << "Flodhesteku";
        QTest::newRow("fifteen letters") << "Sommerfuglvinge";
        // The input takes more letters than a save does: its capacity is 30, the limit for a word
        // 10. Lengths from 11 to 30 can therefore be typed and are refused only on saving.
        QTest::newRow("as many as the input takes") << QString(InputScreen::capacity, u'a');
    }
    void wordLongerThanTheBoardIsRefused()
    {
        QFETCH(QString, typed);
        addNewWord *screen = openFor(tiere);
        QVERIFY(screen);
        verifySaveRefused(screen, typed);
        // The word stays whole in the input, to be mended.
        QCOMPARE(screen->text(), typed);
        QVERIFY(screen->overLimit());
        // The counter goes past its limit instead of stopping there, for example "11 / 10".
        QCOMPARE(screen->fillText(), QStringLiteral("%1 / 10").arg(typed.size()));
        QCOMPARE(screen->notice(), InputScreen::Notice::TooLong);
        QCOMPARE(screen->noticeText(), addNewWord::tooLongNotice());
        QVERIFY(!screen->vorhanden());
    }

    // "nix" marks the used-word list; as a word it could never be dealt.
    void theMarkerWordIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nix") << "nix";
        QTest::newRow("Nix") << "Nix";
        QTest::newRow("NIX") << "NIX";
    }
    void theMarkerWordIsRefused()
    {
        QFETCH(QString, typed);
        addNewWord *screen = openFor(biler);
        QVERIFY(screen);
        verifySaveRefused(screen, typed);
        // The notice names the word in small letters whichever way it was typed, so all three rows
        // expect the same text.
        QCOMPARE(screen->noticeText(), QStringLiteral("Ordet «nix» kan ikke brukes, fordi spillet bruker det selv."));
    }

    // A word that would take the store into the room kept for play is refused with the
    // notice that says why, and nothing is written; one that fits is saved.
    void aWordIsRefusedWhereTheStoreHasNoRoom_data()
    {
        QTest::addColumn<int>("room"); // bytes left before the room kept for play
        QTest::addColumn<bool>("saved");
        // "Ulvunge" takes 7 bytes, its quotes 2 and the comma before it 1, which makes 10. This
        // fits exactly only as long as the selected list costs no second copy of the word.
        QTest::newRow("room for it") << 10 << true; // ,"Ulvunge"
        QTest::newRow("one byte short") << 9 << false;
    }
    void aWordIsRefusedWhereTheStoreHasNoRoom()
    {
        QFETCH(int, room);
        QFETCH(bool, saved);
        addNewWord *screen = openFor(tiere);
        QVERIFY(screen);
        // Filled after the screen is open, because the writes in openFor would otherwise change
        // the room just measured out.
        fillUntilRoomIsLeft(h->store, room);
        if (saved) {
            save(screen, QStringLiteral("Ulvunge"));
            verifyListOnTop();
            QCOMPARE(h->store.read(tiere).list()->constLast(), QStringLiteral("Ulvunge"));
        } else {
            verifySaveRefused(screen, QStringLiteral("Ulvunge"));
            QCOMPARE(screen->noticeText(), InputScreen::storeFullNotice());
        }
    }

    void twoWordsInARowBothLand()
    {
        addNewWord *screen = openFor(biler);
        QVERIFY(screen);
        save(screen, QStringLiteral("Saab"));
        // The word list shown again opens a fresh new-word screen on top.
        auto *second = h->openAs<addNewWord>(ScreenName::addNewWord);
        QVERIFY(second && second != screen);
        // The second screen has to start from the list that already holds "Saab"; appending to an
        // older copy would lose that word.
        save(second, QStringLiteral("Tesla"));
        const QStringList words{QStringLiteral("Eksempel"), QStringLiteral("volvo"), QStringLiteral("Saab"),
                                QStringLiteral("Tesla")};
        QCOMPARE(onDisk(h->store, biler), QVariant(words));
        verifySelectionShares(h->store, biler);
    }

    void categoryWithoutAListGetsOneWithTheWord()
    {
        // The word list screen shows its placeholder "Eksempel" for a key without a list.
        GameKeys::seed(h->store);
        // openFor is not used here, since it would give Biler a list. The name alone makes it a
        // category.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({biler}));
        selectForEditing(h->store, biler);
        QVERIFY(!h->store.read(biler).hasValue());
        auto *screen = h->openAs<addNewWord>(ScreenName::addNewWord);
        QVERIFY(screen);
        // A known category without a list is a usable selection, so the notice about a missing
        // word list must not appear.
        QCOMPARE(screen->noticeText(), QString());
        save(screen, QStringLiteral("Saab"));
        QCOMPARE(h->stack(), QStringList({ScreenName::addNewWord, ScreenName::editWords}));
        // The list holds the new word alone: the placeholder is only shown and must not be saved
        // along with it.
        QCOMPARE(onDisk(h->store, biler), QVariant(QStringList{QStringLiteral("Saab")}));
        verifySelectionShares(h->store, biler);
    }

    void noUsableSelectionWritesNothing_data()
    {
        QTest::addColumn<StoreValue>("selected");
        QTest::newRow("never selected") << StoreValue();
        QTest::newRow("empty key") << StoreValue(QString());
        QTest::newRow("not a text") << StoreValue(7);
        QTest::newRow("a setting") << StoreValue(StoreKey::soundOn);
        QTest::newRow("the names list") << StoreValue(StoreKey::ownCategoryNames);
        QTest::newRow("a record") << StoreValue(QStringLiteral("aktuellerRekordTiere"));
        QTest::newRow("used words") << StoreValue(QStringLiteral("succeededTiere"));
        // This joins the built-in prefix to an own category's name, so it is the key of neither
        // kind of list.
        QTest::newRow("a list of no category") << StoreValue(QStringLiteral("WoerterBiler"));
        QTest::newRow("the selection itself") << StoreValue(StoreKey::editSelectedList);
    }
    void noUsableSelectionWritesNothing()
    {
        QFETCH(StoreValue, selected);
        GameKeys::seed(h->store);
        // Written straight to the store, because the rows include a number and an empty value,
        // which are no list keys to select.
        h->store.write(StoreKey::editSelectedListKey, selected);
        auto *screen = h->openAs<addNewWord>(ScreenName::addNewWord);
        QVERIFY(screen);
        // Told at once, before anything is typed in vain.
        QCOMPARE(screen->notice(), InputScreen::Notice::NoWordList);
        QCOMPARE(screen->noticeText(), addNewWord::noWordListNotice());
        // A short, ordinary word, so that nothing but the selection can be the reason for the
        // refusal.
        verifySaveRefused(screen, QStringLiteral("Ulv"));
        QCOMPARE(screen->noticeText(), addNewWord::noWordListNotice());
    }

    void emptyInputDoesNothing()
    {
        addNewWord *screen = openFor(tiere);
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        // Attached once the screen is open, so it counts only notices caused by the saves.
        QSignalSpy notices(screen, &InputScreen::noticeChanged);
        // The second text has nothing in it but characters the input drops, so it ends up as empty
        // as the first. Both saves are passed over without even a notice.
        for (const QString &typed : {QString(), QStringLiteral(" 1-2 ")})
            save(screen, typed);
        verifyRefused(screen, before);
        QCOMPARE(notices.count(), 0);
    }

    void inputKeepsTheKeyboardsLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters") << "HuNd"
                                 << "HuNd";
        QTest::newRow("Norwegian letters") << "ÆæØøÅå"
                                           << "ÆæØøÅå";
        QTest::newRow("no space") << "is bjørn"
                                  << "isbjørn";
        QTest::newRow("digits and punctuation") << "e-post2!"
                                                << "epost";
        QTest::newRow("other accents") << "crème"
                                       << "crme";
        // The letter a and its combining ring must be joined into one å before the letters are
        // sifted; dropping the ring by itself would leave "ale".
        QTest::newRow("decomposed å kept") << QStringLiteral("a\u030Ale") << "åle";
        // This emoji takes two UTF-16 units, and both have to go, or half a character would stay
        // in the text.
        QTest::newRow("emoji") << QStringLiteral("\U0001F600ost") << "ost";
        QTest::newRow("at most thirty") << QString(40, u'b') << QString(InputScreen::capacity, u'b');
    }
    void inputKeepsTheKeyboardsLetters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        addNewWord *screen = openFor(tiere);
        QVERIFY(screen);
        screen->input_changeHandler(typed);
        QCOMPARE(screen->text(), kept);
    }

    void backLeadsToTheWordListWritingNothing_data() { addBackRows(); }
    void backLeadsToTheWordListWritingNothing()
    {
        QFETCH(bool, backKey);
        addNewWord *screen = openFor(tiere);
        QVERIFY(screen);
        // Leaves an unsaved word in the input, so that going back has something it could wrongly
        // write.
        screen->input_changeHandler(QStringLiteral("Ulvunge"));
        verifyBackWritesNothing(screen, backKey);
    }

    // In the real window, as a player uses it.

    void typedWordIsSavedByTheSavePicture()
    {
        const auto game = startGame();
        QVERIFY(game);
        // From here on the store is the game's own, not the harness's, and the list is selected
        // before the window is shown.
        selectForEditing(game->store(), tiere);
        const QStringList animals = *game->store().read(tiere).list();
        show(*game);
        QVERIFY(game->findAccessible(QStringLiteral("Legg ord")));
        QVERIFY(game->findAccessible(QStringLiteral("maksimalt 10 tegn")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        QVERIFY(input);
        // The keys typed below go to the item with focus, so the player can start typing without
        // tapping the input first.
        QVERIFY(input->hasActiveFocus());

        game->type(QStringLiteral("Flodhesteku"));
        QVERIFY(game->findAccessible(QStringLiteral("11 av 10 tegn")));
        QVERIFY(game->tap(QStringLiteral("Lagre")));
        QVERIFY(game->findAccessible(addNewWord::tooLongNotice()));
        // The refused save leaves the new-word screen on top, with the home screen beneath it.
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::addNewWord}));

        // One backspace for each of the 11 letters, as the refused word is still whole in the
        // input.
        for (int i = 0; i < 11; ++i)
            QTest::keyClick(game->window(), Qt::Key_Backspace);
        game->type(QStringLiteral("Gå s-e 1"));
        // Of the 8 characters typed, the two spaces, the hyphen and the digit are dropped, which
        // leaves 4 and matches the counter checked next.
        QCOMPARE(input->property("text").toString(), QStringLiteral("Gåse"));
        QVERIFY(game->findAccessible(QStringLiteral("4 av 10 tegn")));
        QVERIFY(game->tap(QStringLiteral("Lagre")));
        QCOMPARE(game->navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::addNewWord, ScreenName::editWords}));
        // Compared with the list read before the window was shown, so the refused eleven-letter
        // word must have left no trace.
        QCOMPARE(onDisk(game->store(), tiere), QVariant(animals + QStringList{QStringLiteral("Gåse")}));
        QVERIFY(shareOnDisk(game->store(), StoreKey::editSelectedList, tiere));
    }
};

// Provides the GUI application that the window test needs for its window, focus and key events.
QTEST_MAIN(AddNewWordTest)
#include "tst_addnewword.moc"

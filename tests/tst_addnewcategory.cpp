/*
 * Tests the new-category screen at two levels: most tests call the screen's handlers on a harness,
 * and the last two type and press in the game's real window. openScreen() seeds the store before
 * the screen opens; a test that needs other contents writes them afterwards, so the save has to
 * work from the store as it is at that moment. Results are read from the screen, the stack of
 * screens, the store in memory and its file. Where a name must be refused, the store's contents
 * from before the save serve as the measure.
 */
#include "EditorStore.h"
#include "GameKeyNames.h"
#include "InputScreenFixture.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/editor/InputScreen.h"
#include "views/editor/addNewCategory.h"
#include "views/shared/CategoryList.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

// The new-category screen on a real store file: what a save writes and leaves on
// disk, the names it refuses and why, and the way back.
class AddNewCategoryTest : public QObject, public InputScreenFixture
{
    Q_OBJECT

    // A store as the home screen leaves it, with these own categories each holding the example word.
    addNewCategory *openScreen(const QStringList &ownNames = {})
    {
        // The keys are seeded and the names and lists written before the screen opens. An own
        // category takes two entries: its name in the names list, and a word list stored under
        // that very name as the key. Callers check the returned pointer with QVERIFY before they
        // use it.
        GameKeys::seed(h->store);
        h->store.write(StoreKey::ownCategoryNames, makeTextList(ownNames));
        for (const QString &name : ownNames)
            h->store.write(name, makeTextList({addNewCategory::exampleWord}));
        return h->openAs<addNewCategory>(ScreenName::addNewCategory);
    }

public:
    AddNewCategoryTest() : InputScreenFixture(ScreenName::addNewCategory, ScreenName::editKategorien) {}

private slots:
    // Qt Test calls init() before each test function and again before each data row, so every row
    // begins by making a harness.
    void init() { makeHarness<addNewCategory>(); }

    void screenShowsItsTitleAndAnEmptyInput()
    {
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("Ny kategori"));
        QCOMPARE(screen->inputName(), QStringLiteral("Kategorinavn"));
        QCOMPARE(screen->text(), QString());
        // The input takes a name and not a word, which is why layoutFollowsTheScreen() expects the
        // layout without a limit.
        QVERIFY(!screen->wordInput());
        QVERIFY(!screen->vorhanden());
        QCOMPARE(screen->noticeText(), QString());
    }

    // "typed" is what the player enters, "name" what must end up in the names list and as the key
    // of the word list.
    void savedNameBecomesACategoryWithTheExampleWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Biler"
                               << "Biler";
        QTest::newRow("Norwegian letters and a space") << "Blåbær og Øl"
                                                       << "Blåbær og Øl";
        QTest::newRow("case as typed") << "mINE biLER"
                                       << "mINE biLER";
        // Names are not trimmed: " Auto " differs from the "Auto" that the test puts in the store
        // first, so it counts as new and not as a duplicate.
        QTest::newRow("spaces around count") << " Auto "
                                             << " Auto ";
        // Three spaces are a name; only a text with nothing left in it is passed over, as
        // emptyNameDoesNothing() checks.
        QTest::newRow("only spaces") << "   "
                                     << "   ";
        // A display name is free to use, while the keys of the built-in categories are not, see
        // namesTheGameUsesAreRefused().
        QTest::newRow("a built-in display name") << "Dyr"
                                                 << "Dyr";
        // The input drops "-", "2" and "!", but the space before the 2 stays, so the name ends in
        // a space.
        QTest::newRow("other characters dropped") << "Bi-ler 2!"
                                                  << "Biler ";
        // The 1 is dropped before the name is judged, and the "gewonneneSpieler" left over is
        // accepted. A key ending in a digit can therefore never be reached by typing.
        QTest::newRow("digits cannot make a counter's key") << "gewonneneSpieler1"
                                                            << "gewonneneSpieler";
    }
    void savedNameBecomesACategoryWithTheExampleWord()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        addNewCategory *screen = openScreen({QStringLiteral("Auto")});
        QVERIFY(screen);
        // A copy from before the save. Below, just the two entries a save may change are set in
        // it, so the final comparison also catches a key that was altered, added or lost by
        // mistake.
        auto expected = storeContents(h->store);
        save(screen, typed);

        // The screen stays beneath the category editor, which shows the new category.
        verifyListOnTop();
        const QStringList names{QStringLiteral("Auto"), name};
        const QStringList example{addNewCategory::exampleWord};
        QCOMPARE(shown(h->store.read(StoreKey::ownCategoryNames)), QVariant(names));
        QCOMPARE(shown(h->store.read(name)), QVariant(example));
        // The file is checked as well as the memory, because a category that was written to the
        // store but not saved would be gone at the next start.
        QCOMPARE(onDisk(h->store, StoreKey::ownCategoryNames), QVariant(names));
        QCOMPARE(onDisk(h->store, name), QVariant(example));
        // Nothing else changed.
        expected.insert(StoreKey::ownCategoryNames, makeTextList(names));
        expected.insert(name, makeTextList(example));
        QCOMPARE(storeContents(h->store), expected);
        // It is the last row of the editor's and the chooser's lists.
        QCOMPARE(categoryListEntries(h->store).constLast().highscoreName, name);
        // An own category's list lies under the bare name, the same key the save wrote, without
        // the prefix that built-in lists carry.
        QCOMPARE(categoryListEntries(h->store).constLast().wordListKey(), name);
    }

    // Names are compared without regard to case, and that must hold for Æ, Ø and Å too, which a
    // comparison folding only A to Z would miss.
    void nameAlreadyAnOwnCategoryShowsVorhanden_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("same") << "Biler";
        QTest::newRow("small letters") << "biler";
        QTest::newRow("capitals") << "BILER";
        QTest::newRow("mixed") << "bIlEr";
        QTest::newRow("Norwegian capitals") << "SMØRBRØD PÅ ÆBLE";
        QTest::newRow("Norwegian small letters") << "smørbrød på æble";
    }
    void nameAlreadyAnOwnCategoryShowsVorhanden()
    {
        QFETCH(QString, typed);
        addNewCategory *screen = openScreen({QStringLiteral("Biler"), QStringLiteral("Smørbrød på Æble")});
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        QSignalSpy notices(screen, &InputScreen::noticeChanged);
        save(screen, typed);
        verifyRefused(screen, before);
        QVERIFY(screen->vorhanden());
        QCOMPARE(screen->noticeText(), addNewCategory::vorhandenNotice());
        // A refusal signals its notice once, not once for the text and again for the save.
        QCOMPARE(notices.count(), 1);
        // The player may change the name and save again; the notice stays meanwhile.
        screen->input_changeHandler(QStringLiteral("Båter"));
        QVERIFY(screen->vorhanden());
        // A refused save must leave the screen usable. After an accepted one further taps do
        // nothing, see aSecondTapMakesNoSecondCategory(), so a refusal that counted as done would
        // block this second try.
        screen->saveButton_clickHandler();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::addNewCategory, ScreenName::editKategorien}));
        QCOMPARE(onDisk(h->store, StoreKey::ownCategoryNames),
                 QVariant(QStringList{QStringLiteral("Biler"), QStringLiteral("Smørbrød på Æble"),
                                      QStringLiteral("Båter")}));
    }

    // An own category's word list is stored under its name, in the same store as the settings,
    // counters and records. A category named after one of those keys would overwrite the value
    // there, so such names are refused.
    void namesTheGameUsesAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // Fixed keys that letters can spell, in any case.
        QTest::newRow("sound setting") << "soundAn";
        QTest::newRow("sound setting, capitals") << "SOUNDAN";
        QTest::newRow("own names") << "ownCategoryNames";
        QTest::newRow("own names, small") << "owncategorynames";
        QTest::newRow("rounds played") << "gespielteRundenInsgesamt";
        QTest::newRow("rounds won") << "gewonneneRundenInsgesamt";
        QTest::newRow("rounds lost") << "VerloreneRundenInsgesamt";
        QTest::newRow("two-player rounds") << "insgesamteRundenMultiplayer";
        QTest::newRow("two-player typist") << "spieleranderreihe";
        QTest::newRow("editor selection") << "ausgewaehlteEditKategorie";
        QTest::newRow("editor selection key") << "AusgewaehlteEditKategorieName";
        // Word lists, records and used-word lists, whatever follows the prefix.
        QTest::newRow("built-in list") << "WoerterTiere";
        QTest::newRow("built-in list, small") << "woertertiere";
        QTest::newRow("list prefix alone") << "Woerter";
        // No category of this name needs to exist: the prefix alone decides, so a list key that
        // may come into use later is kept free as well.
        QTest::newRow("list of no category") << "WoerterBiler";
        QTest::newRow("record") << "aktuellerRekordTiere";
        // The prefix is matched in any case and needs no category name directly after it; here a
        // space follows.
        QTest::newRow("record of an own category") << "AKTUELLERREKORD Biler";
        QTest::newRow("used words") << "succeededBiler";
        QTest::newRow("used words prefix") << "Succeeded";
        // The ten built-in category keys: such a name would share their record and used words.
        for (const BuiltInCategory &category : Categories::builtIn()) {
            // Each key is tried as it stands and in small letters. The key is part of the row's
            // name, so a failure tells which category it was.
            QTest::addRow("category key %s", qPrintable(category.key)) << category.key;
            QTest::addRow("category key %s, small", qPrintable(category.key)) << category.key.toLower();
        }
    }
    void namesTheGameUsesAreRefused()
    {
        QFETCH(QString, typed);
        addNewCategory *screen = openScreen({QStringLiteral("Biler")});
        QVERIFY(screen);
        verifySaveRefused(screen, typed);
        QCOMPARE(screen->notice(), InputScreen::Notice::ReservedName);
        QCOMPARE(screen->noticeText(), addNewCategory::reservedNameNotice());
        // The player has to be able to tell a name the game needs from one already taken, so the
        // two notices must differ and vorhanden() must stay false here.
        QVERIFY(screen->noticeText() != addNewCategory::vorhandenNotice());
        QVERIFY(!screen->vorhanden());
    }

    void storesHoldingAReservedNameKeepWorking()
    {
        // Made before such names were refused: the category is listed, and a new one joins it.
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        // Written after the screen has opened, so the save must read the names list at that
        // moment; one remembered from the opening would lose both names.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({StoreKey::soundOn, QStringLiteral("Tiere")}));
        h->store.write(QStringLiteral("Tiere"), makeTextList({QStringLiteral("elg")}));
        save(screen, QStringLiteral("Biler"));
        QCOMPARE(onDisk(h->store, StoreKey::ownCategoryNames),
                 QVariant(QStringList{StoreKey::soundOn, QStringLiteral("Tiere"), QStringLiteral("Biler")}));
        // The setting's key stands in the names list as a category, yet adding another category
        // must leave the value under that key alone.
        QCOMPARE(onDisk(h->store, StoreKey::soundOn), QVariant(StoreKey::soundOnValue));
        QCOMPARE(onDisk(h->store, QStringLiteral("Tiere")), QVariant(QStringList{QStringLiteral("elg")}));
    }

    void emptyNameDoesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << "";
        // Every character here is dropped by the input, which leaves the same empty text as typing
        // nothing.
        QTest::newRow("only what the input drops") << "12-!?";
    }
    void emptyNameDoesNothing()
    {
        QFETCH(QString, typed);
        addNewCategory *screen = openScreen({QStringLiteral("Biler")});
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        QSignalSpy notices(screen, &InputScreen::noticeChanged);
        // Saving an empty name again and again must neither write anything nor bring up a notice,
        // so the spy has to count 0 after all three tries.
        for (int i = 0; i < 3; ++i)
            save(screen, typed);
        verifyRefused(screen, before);
        QCOMPARE(screen->text(), QString());
        QCOMPARE(notices.count(), 0);
    }

    void inputKeepsLettersAndSpaces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and spaces") << "Mine Biler"
                                            << "Mine Biler";
        QTest::newRow("Norwegian letters") << "ÆæØøÅå"
                                           << "ÆæØøÅå";
        QTest::newRow("digits and punctuation") << "Bil-er 2.0!"
                                                << "Biler ";
        // Beyond a to z only the Norwegian letters are kept. Others such as é and ü are left out,
        // not replaced by e and u.
        QTest::newRow("other accents") << "Café Müller"
                                       << "Caf Mller";
        // Tab and line break are not taken for spaces: they vanish and the letters close up.
        QTest::newRow("tab and line break") << "a\tb\nc"
                                            << "abc";
        // Here å comes as an a followed by the combining ring U+030A. The two must be joined
        // before the filter runs, or the ring would be dropped and "Bater" remain.
        QTest::newRow("decomposed å kept") << QStringLiteral("Ba\u030Ater") << "Båter";
        // Of 40 letters the first InputScreen::capacity stay; the rest is cut off without a
        // refusal.
        QTest::newRow("at most thirty") << QString(40, u'a') << QString(InputScreen::capacity, u'a');
    }
    void inputKeepsLettersAndSpaces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        screen->input_changeHandler(typed);
        QCOMPARE(screen->text(), kept);
        // The text already filtered is saved, so filtering it once more must change nothing: the
        // key on disk has to equal "kept".
        save(screen, screen->text());
        QCOMPARE(onDisk(h->store, kept), QVariant(QStringList{addNewCategory::exampleWord}));
    }

    void wordListWithoutItsNameComesBackWithIt()
    {
        // The names list was lost (a value that is not a list reads as none), the lists were not.
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        // A text where a list belongs reads as no own categories, so "Biler" is not a duplicate
        // although its word list is still there.
        h->store.write(StoreKey::ownCategoryNames, QStringLiteral("kaputt"));
        h->store.write(QStringLiteral("Biler"), makeTextList({QStringLiteral("volvo"), QStringLiteral("saab")}));
        save(screen, QStringLiteral("Biler"));
        QCOMPARE(h->stack(), QStringList({ScreenName::addNewCategory, ScreenName::editKategorien}));
        QCOMPARE(onDisk(h->store, StoreKey::ownCategoryNames), QVariant(QStringList{QStringLiteral("Biler")}));
        // The two words survive: a list found under the new name is taken over and not replaced by
        // the example word.
        QCOMPARE(onDisk(h->store, QStringLiteral("Biler")),
                 QVariant(QStringList{QStringLiteral("volvo"), QStringLiteral("saab")}));
    }

    void somethingElseUnderTheNameIsNotOverwritten()
    {
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        // The rules on names do not forbid "Biler"; what stands under it does. A list could be
        // taken over as in the test above, but a text cannot be a category's words, so the save is
        // refused and the value stays.
        h->store.write(QStringLiteral("Biler"), QStringLiteral("not a list"));
        verifySaveRefused(screen, QStringLiteral("Biler"));
        QCOMPARE(screen->noticeText(), addNewCategory::reservedNameNotice());
    }

    // A new category that would take the store into the room kept for play is refused with
    // the notice that says why, and nothing is written; one that fits is made.
    void aCategoryIsRefusedWhereTheStoreHasNoRoom_data()
    {
        // The 24 bytes are 5 for "Fly" with its quotes in the names list, still empty here, and 19
        // for the new entry: a comma, 5 for the key, a colon, two brackets and 10 for "Eksempel"
        // in quotes.
        QTest::addColumn<int>("room"); // bytes left before the room kept for play
        QTest::addColumn<bool>("made");
        // "Fly" in the names and ,"Fly":["Eksempel"] take 24 bytes.
        QTest::newRow("room for it") << 24 << true;
        QTest::newRow("one byte short") << 23 << false;
    }
    void aCategoryIsRefusedWhereTheStoreHasNoRoom()
    {
        QFETCH(int, room);
        QFETCH(bool, made);
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        // The store is filled after the screen has opened, so the room has to be measured when the
        // player saves.
        fillUntilRoomIsLeft(h->store, room);
        if (made) {
            save(screen, QStringLiteral("Fly"));
            verifyListOnTop();
            QCOMPARE(*h->store.read(StoreKey::ownCategoryNames).list(), QStringList{QStringLiteral("Fly")});
        } else {
            verifySaveRefused(screen, QStringLiteral("Fly"));
            QCOMPARE(screen->noticeText(), InputScreen::storeFullNotice());
        }
    }

    void aSecondTapMakesNoSecondCategory()
    {
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        screen->input_changeHandler(QStringLiteral("Biler"));
        // No settle() comes between these calls, so the screen still receives the second tap, the
        // new text and the step back. The first accepted save must make all of them ineffective:
        // one category, and the editor on the stack once.
        screen->saveButton_clickHandler();
        screen->saveButton_clickHandler(); // a double tap, or Enter and a tap
        screen->input_changeHandler(QStringLiteral("Båter"));
        screen->saveButton_clickHandler();
        screen->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::addNewCategory, ScreenName::editKategorien}));
        QCOMPARE(onDisk(h->store, StoreKey::ownCategoryNames), QVariant(QStringList{QStringLiteral("Biler")}));
        // An empty QVariant stands for no entry at all under that key in the file.
        QCOMPARE(onDisk(h->store, QStringLiteral("Båter")), QVariant());
    }

    void backLeadsToTheEditorWritingNothing_data() { addBackRows(); }
    void backLeadsToTheEditorWritingNothing()
    {
        QFETCH(bool, backKey);
        addNewCategory *screen = openScreen({QStringLiteral("Biler")});
        QVERIFY(screen);
        // A name is typed but not saved, so that a way back which saved it would show up in the
        // store.
        screen->input_changeHandler(QStringLiteral("Båter"));
        // Replaced: the editor takes this screen's place.
        verifyBackWritesNothing(screen, backKey);
    }

    void contentKeepsToTheUpperHalfAndInsideTheScreen_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("withLimit");
        // Whether the upper half, which a keyboard leaves free, holds a fingertip-sized row.
        QTest::addColumn<bool>("upperHalf");
        // Each screen size is tried with both kinds of input: the word input has a limit line
        // below it, the name input has none, which changes where the notice goes.
        for (const bool withLimit : {false, true}) {
            const char *kind = withLimit ? "word" : "name";
            QTest::addRow("small phone, %s", kind) << QSizeF(360, 640) << withLimit << true;
            QTest::addRow("phone, %s", kind) << QSizeF(1080, 1920) << withLimit << true;
            QTest::addRow("tablet, %s", kind) << QSizeF(1200, 1600) << withLimit << true;
            // Half of 360 is 180, and even before the action bar is taken off that allows a row of
            // only 180 / 600 * 110 = 33, below the 48 of a fingertip. So the whole height is used
            // here.
            QTest::addRow("phone turned, %s", kind) << QSizeF(640, 360) << withLimit << false;
            QTest::addRow("tablet turned, %s", kind) << QSizeF(1600, 1200) << withLimit << true;
            QTest::addRow("wide window, %s", kind) << QSizeF(1920, 1080) << withLimit << true;
        }
    }
    void contentKeepsToTheUpperHalfAndInsideTheScreen()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, withLimit);
        QFETCH(bool, upperHalf);
        const ScreenMetrics metrics(size.width(), size.height(), 160);
        const InputLayout layout = InputLayout::forScreen(metrics, withLimit);
        // The height the content may use: the upper half, or all of it where that is too low, less
        // the action bar. At 1920x1080 the width would allow a scale of 2.4 but the half height at
        // most 540 / 600 = 0.9, so there the height decides.
        const qreal free = (upperHalf ? size.height() / 2 : size.height()) - metrics.actionBarHeight();
        // Scaled by the width over 800, unless the free height is the tighter limit; where
        // that leaves the row lower than a fingertip, it is a fingertip high.
        QCOMPARE(layout.scale, upperHalf ? std::min(size.width() / 800, free / 600) : 48.0 / 110);
        // This factor follows the width alone, even where the height holds the scale down. The
        // input is thus always 350 / 800 of the screen's width, for example 157.5 at a width of
        // 360.
        QCOMPARE(layout.scaleFaktor, size.width() / 800);
        QCOMPARE(layout.input.width(), 350 * layout.scaleFaktor);
        const QRectF freeArea(0, 0, size.width(), free);
        QList<QRectF> boxes{layout.input, layout.saveButton, layout.notice};
        if (withLimit)
            boxes.append(layout.limit);
        else
            QVERIFY(layout.limit.isEmpty());
        // std::as_const keeps the loop from detaching the list. QRectF::contains() accepts boxes
        // that touch the edge but is false for a null one, so a box that was never laid out fails
        // too.
        for (const QRectF &box : std::as_const(boxes))
            QVERIFY2(freeArea.contains(box),
                     qPrintable(
                         QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        // The save picture beside the input, the limit and the notice below them, all in one centred column.
        QVERIFY(layout.saveButton.left() > layout.input.right());
        QCOMPARE(layout.saveButton.top(), layout.input.top());
        QCOMPARE(layout.saveButton.height(), layout.input.height());
        // The smallest rectangle around input and save picture. The limit and the notice are
        // measured against it, so they must line up with the pair and not with the input alone.
        const QRectF row = layout.input.united(layout.saveButton);
        QVERIFY(qAbs(row.center().x() - size.width() / 2) < 1e-6);
        if (withLimit) {
            QVERIFY(layout.limit.top() >= row.bottom());
            QVERIFY(layout.notice.top() >= layout.limit.bottom());
            QCOMPARE(layout.limit.left(), row.left());
            QCOMPARE(layout.limit.right(), row.right());
        }
        // Without a limit this is the one check that the notice lies below the row; with one it
        // follows from the two above.
        QVERIFY(layout.notice.top() >= row.bottom());
        QCOMPARE(layout.notice.left(), row.left());
        QCOMPARE(layout.notice.width(), row.width());
        // A fingertip can hit the save picture, and the letters stay readable.
        QVERIFY(layout.saveButton.height() >= 44);
        QVERIFY(layout.inputFont >= 18);
        QVERIFY(layout.noticeFont >= 14);
    }

    void layoutFollowsTheScreen()
    {
        addNewCategory *screen = openScreen();
        QVERIFY(screen);
        QSignalSpy changed(screen, &InputScreen::layoutChanged);
        // The size changes while the screen is open, as when a phone is turned, and must be
        // signalled once. Setting the same size again below must not signal anything.
        h->metrics.setSize(1200, 1600);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(screen->layout(), InputLayout::forScreen(h->metrics, false));
        h->metrics.setSize(1200, 1600);
        QCOMPARE(changed.count(), 1);
    }

    // In the real window, as a player uses it.

    void typedNameIsSavedByTheSavePicture()
    {
        const auto game = startGame();
        QVERIFY(game);
        // The name has to be in the store before the first save, so that "BILER" is refused as
        // already there.
        game->store().write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        show(*game);
        QVERIFY(game->findAccessible(QStringLiteral("Ny kategori")));
        QQuickItem *input = game->findAccessible(QStringLiteral("Kategorinavn"));
        QVERIFY(input);
        QVERIFY(input->hasActiveFocus()); // ready to type at once

        game->type(QStringLiteral("BILER"));
        QVERIFY(game->tap(QStringLiteral("Lagre")));
        QVERIFY(game->findAccessible(addNewCategory::vorhandenNotice()));
        QVERIFY(input->hasActiveFocus()); // the save picture leaves the keyboard up

        // Five presses, one for each letter of "BILER": a refusal leaves the text in the input for
        // the player to correct.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(game->window(), Qt::Key_Backspace);
        game->type(QStringLiteral("Mine bi-ler 2"));
        // The input itself must show the filtered text, so the player sees the name that will be
        // saved: "-" and "2" are gone and the last space stays.
        QCOMPARE(input->property("text").toString(), QStringLiteral("Mine biler "));
        QVERIFY(game->tap(QStringLiteral("Lagre")));
        // In the whole game the home screen lies at the bottom, so the stack has one name more
        // than in the harness tests.
        QCOMPARE(game->navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::addNewCategory, ScreenName::editKategorien}));
        QCOMPARE(onDisk(game->store(), StoreKey::ownCategoryNames),
                 QVariant(QStringList{QStringLiteral("Biler"), QStringLiteral("Mine biler ")}));
        QCOMPARE(onDisk(game->store(), QStringLiteral("Mine biler ")),
                 QVariant(QStringList{addNewCategory::exampleWord}));
    }

    void reservedNameIsToldInTheWindow()
    {
        const auto game = startGame();
        QVERIFY(game);
        show(*game);
        // Nothing is tapped first: the keys reach the input because it has the focus as soon as
        // the screen is shown.
        game->type(QStringLiteral("soundan"));
        // Return saves just as the save picture does. The key event goes straight to the window,
        // so the test has to settle the game itself before looking for the notice.
        QTest::keyClick(game->window(), Qt::Key_Return);
        QVERIFY(game->settle());
        QVERIFY(game->findAccessible(addNewCategory::reservedNameNotice()));
        QCOMPARE(game->navigator().stackNames(),
                 QStringList({ScreenName::quibbet_esHomeView, ScreenName::addNewCategory}));
        QCOMPARE(game->store().read(StoreKey::soundOn), StoreValue(StoreKey::soundOnValue));
    }
};

// The test class has Q_OBJECT in a source file, so the file moc generates for it must be included
// below, after the class.
QTEST_MAIN(AddNewCategoryTest)
#include "tst_addnewcategory.moc"

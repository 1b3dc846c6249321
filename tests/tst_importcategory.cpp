/*
 * Runs the import screen against a store that has been saved to disk and checks texts, phases,
 * screen stack and stored lists at each step. A test writes its input into the harness's
 * directory, opens the screen with the paths, and calls the screen's handlers directly in place of
 * clicks and dialog answers. Navigation is checked after settle(), and contents of the disk are
 * read back through a second store. The refusal and way-out tests take a snapshot of the store
 * first and compare it afterwards, so a stray write to any key in it shows up.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/editor/editKategorien.h"
#include "views/editor/importCategory.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Phase = importCategory::Phase;

// The import screen on a real store: what a file given or chosen shows before anything is
// stored, the name it comes in under and where that leads, the one write, and the ways out.
class ImportCategoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenHarness> h;

    // Stops the whole run when the file cannot be written in full, since a short file would make a
    // test fail for a misleading reason. The file is closed as the function returns, so the path
    // is ready to be read.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = h->dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // With no locations the screen starts in Phase::Choosing, with the dialog up; with a file it
    // goes straight to Summary or Refused.
    importCategory *open(const QStringList &locations = {})
    {
        return h->openAs<importCategory>(ScreenName::importCategory, locations);
    }

private slots:
    void init()
    {
        // Each test gets a harness and a store of its own. The new harness is built before the
        // assignment destroys the previous one.
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<importCategory>(ScreenName::importCategory);
        h->registerScreen<editKategorien>(ScreenName::editKategorien);
        h->registerProbes({ScreenName::quibbet_esHomeView, ScreenName::editWords, ScreenName::addNewCategory});
        GameKeys::seed(h->store);
        // A category lives in two places: its name in the ownCategoryNames list, and its words
        // under a key that is the name itself. Both must be written for Fugler to count as an
        // existing category.
        h->store.write(StoreKey::ownCategoryNames, makeTextList({u"Fugler"_s}));
        h->store.write(u"Fugler"_s, makeTextList({u"Spurv"_s, u"Ugle"_s}));
        QVERIFY(h->store.save());
    }

    void aFileIsShownBeforeAnythingIsStoredThenStoredOnce()
    {
        // Five lines give two words: rose repeats Rose when case is ignored, Forglemmegei has 12
        // letters where 10 are allowed, and R2D2 contains digits. Rose and Tulipan remain.
        importCategory *screen = open({file(u"Blomster.txt"_s, "Rose\nrose\nTulipan\nForglemmegei\nR2D2\n")});
        QVERIFY(screen);
        QCOMPARE(screen->phase(), Phase::Summary);
        QVERIFY(!screen->showsDialog());
        QCOMPARE(screen->fileLine(), u"Fra filen Blomster.txt"_s);
        QCOMPARE(screen->name(), u"Blomster"_s);
        QCOMPARE(screen->summaryText(), u"2 ord, 1 for langt, 1 dobbelt, 1 med andre tegn"_s);
        QCOMPARE(
            screen->detailsText(),
            u"For lange (høyst 10 bokstaver): Forglemmegei\nDobbelte: rose\nAndre tegn enn bokstavene på tastaturet: R2D2"_s);
        QCOMPARE(screen->targetText(), u"Ordene blir en ny kategori, «Blomster»."_s);
        QCOMPARE(screen->mainText(), u"Importer"_s);
        QVERIFY(screen->announcement().contains(screen->summaryText()));
        QVERIFY(!h->store.read(u"Blomster"_s).hasValue());

        // Created after the save in init(), so it counts only what the import causes.
        QSignalSpy saves(&h->store, &PropertyStore::saved);
        screen->mainButton_clickHandler();
        // A second press before navigation has settled must not store the words again or open the
        // editor twice.
        screen->mainButton_clickHandler();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::importCategory, ScreenName::editKategorien}));
        QVERIFY(h->store.flush());
        QCOMPARE(saves.size(), 1);
        const PropertyStore disk = storeOnDisk(h->store);
        QCOMPARE(WordLists::ownNames(disk), QStringList({u"Fugler"_s, u"Blomster"_s}));
        QCOMPARE(*disk.read(u"Blomster"_s).list(), QStringList({u"Rose"_s, u"Tulipan"_s}));
        // The editor list comes with the new row in focus, and says it was saved.
        auto *editor = qobject_cast<editKategorien *>(h->navigator.currentScreen());
        QVERIFY(editor);
        QCOMPARE(editor->myList()->entryAt(editor->savedRow())->highscoreName, u"Blomster"_s);
        QCOMPARE(editor->savedNotice(), u"Lagret: Blomster"_s);
    }

    void aNameThatExistsOffersToAddOrAnotherName()
    {
        // The "# fugler" line names the category, ahead of the file name ord. It matches the
        // stored Fugler despite the case, and the target text shows the stored spelling. Ugle is
        // already there, so only Kråke counts as new.
        importCategory *screen = open({file(u"ord.txt"_s, "# fugler\nUgle\nKråke\n")});
        QVERIFY(screen);
        QCOMPARE(screen->name(), u"fugler"_s);
        QCOMPARE(screen->mainText(), u"Legg til"_s);
        QCOMPARE(screen->targetText(),
                 u"«Fugler» finnes allerede. Ordene legges til der, eller skriv et annet navn."_s);
        QCOMPARE(screen->summaryText(), u"1 ord, 1 finnes fra før"_s);

        // Another name: a category of its own, every word in it.
        screen->input_changeHandler(u"Fugler to"_s);
        QCOMPARE(screen->mainText(), u"Importer"_s);
        QCOMPARE(screen->summaryText(), u"2 ord"_s);
        // Going back to the existing name turns the import into an addition again: Kråke lands
        // after the two old words, and Fugler is not listed twice.
        screen->input_changeHandler(u"Fugler"_s);
        screen->mainButton_clickHandler();
        h->settle();
        QCOMPARE(*storeOnDisk(h->store).read(u"Fugler"_s).list(), QStringList({u"Spurv"_s, u"Ugle"_s, u"Kråke"_s}));
        QCOMPARE(WordLists::ownNames(h->store), QStringList{u"Fugler"_s});
    }

    void aNameThatCannotBeTakenStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        // Words are stored under the category's name, so a category called soundAn would overwrite
        // the game's own value under that key.
        QTest::newRow("a key of the game's") << "soundAn"
                                             << "Dette navnet bruker spillet selv. Velg et annet navn.";
        QTest::newRow("no name") << ""
                                 << "Skriv et navn på kategorien.";
    }
    void aNameThatCannotBeTakenStoresNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        importCategory *screen = open({file(u"ord.txt"_s, "Hund\n")});
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        screen->input_changeHandler(name);
        QCOMPARE(screen->targetText(), notice);
        // The reason is already shown while typing; pressing the button also puts it in the notice
        // and the announcement, and the screen stays open.
        screen->mainButton_clickHandler();
        h->settle();
        QCOMPARE(screen->noticeText(), notice);
        QCOMPARE(screen->announcement(), notice);
        QCOMPARE(h->stack(), QStringList{ScreenName::importCategory});
        QCOMPARE(storeContents(h->store), before);
    }

    void aFileWithNothingToAddIsSaidSo()
    {
        // The stored Spurv already covers spurv, and nix is not accepted either, so nothing is
        // left to add to Fugler.
        importCategory *screen = open({file(u"ord.txt"_s, "# Fugler\nspurv\nnix\n")});
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        screen->mainButton_clickHandler();
        h->settle();
        QCOMPARE(screen->noticeText(), u"Ingen av ordene kan legges til."_s);
        QCOMPARE(storeContents(h->store), before);
    }

    void aRefusedFileSaysWhyAndOffersAnother()
    {
        // The length is given because the data ends in two zero bytes; without it QByteArray would
        // stop at the first and hold 8 bytes instead of 10.
        importCategory *screen = open({file(u"bilde.png"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))});
        QVERIFY(screen);
        QCOMPARE(screen->phase(), Phase::Refused);
        QCOMPARE(screen->fileLine(), u"Fra filen bilde.png"_s);
        QCOMPARE(screen->targetText(), WordFile::refusalText(WordFile::Refusal::NotText));
        QCOMPARE(screen->mainText(), u"Velg en annen fil"_s);
        QSignalSpy wanted(screen, &importCategory::fileWanted);
        screen->mainButton_clickHandler();
        QCOMPARE(wanted.size(), 1);
        QVERIFY(screen->showsDialog());
        // A file chosen then comes in place of the refused one.
        screen->fileDialog_acceptedHandler(QUrl::fromLocalFile(file(u"ord.txt"_s, "Hund\n")));
        QVERIFY(!screen->showsDialog());
        QCOMPARE(screen->phase(), Phase::Summary);
        QCOMPARE(screen->name(), u"ord"_s);
    }

    void withoutAFileTheDialogComesAndCancellingGoesBack()
    {
        importCategory *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->phase(), Phase::Choosing);
        QVERIFY(screen->showsDialog());
        const auto before = storeContents(h->store);
        // Cancelling the dialog leaves the import altogether, with the category editor as the only
        // screen on the stack.
        screen->fileDialog_rejectedHandler();
        h->settle();
        QCOMPARE(h->stack(), QStringList{ScreenName::editKategorien});
        QCOMPARE(storeContents(h->store), before);
    }

    void anAndroidDocumentThatCannotBeOpenedIsRefused()
    {
        importCategory *screen = open();
        QVERIFY(screen);
        // Nothing answers this content address here, so opening fails. The file line still shows a
        // readable name: the last part decodes to primary:Download/Fugler.txt, and what follows
        // the final slash is used.
        screen->fileDialog_acceptedHandler(
            QUrl(u"content://com.android.externalstorage.documents/document/primary%3ADownload%2FFugler.txt"_s));
        QCOMPARE(screen->phase(), Phase::Refused);
        QCOMPARE(screen->fileLine(), u"Fra filen Fugler.txt"_s);
        QCOMPARE(screen->targetText(), WordFile::refusalText(WordFile::Refusal::Missing));
    }

    void filesGivenTogetherComeInTurn()
    {
        const QStringList files{file(u"a.txt"_s, "# Et\nHund\n"), file(u"b.txt"_s, "# To\nKatt\n")};
        importCategory *screen = open(files);
        QVERIFY(screen);
        QCOMPARE(screen->name(), u"Et"_s);
        screen->cancelButton_clickHandler();
        h->settle();
        // Cancelling skips only the first file. The current screen is fetched again because the
        // first pointer need not be the one now showing.
        auto *next = qobject_cast<importCategory *>(h->navigator.currentScreen());
        QVERIFY(next);
        QCOMPARE(next->name(), u"To"_s);
        next->mainButton_clickHandler();
        h->settle();
        QCOMPARE(h->stack().last(), ScreenName::editKategorien);
        // Et was cancelled and must be absent, while To is stored after the existing Fugler.
        QCOMPARE(WordLists::ownNames(h->store), QStringList({u"Fugler"_s, u"To"_s}));
    }

    void backAndCancelStoreNothing_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel") << false;
        QTest::newRow("the back key") << true;
    }
    void backAndCancelStoreNothing()
    {
        QFETCH(bool, backKey);
        importCategory *screen = open({file(u"ord.txt"_s, "Hund\n")});
        QVERIFY(screen);
        const auto before = storeContents(h->store);
        // The back key handler must also return true, to report the key as handled.
        if (backKey)
            QVERIFY(screen->view1_backKeyPressedHandler());
        else
            screen->cancelButton_clickHandler();
        h->settle();
        QCOMPARE(h->stack(), QStringList{ScreenName::editKategorien});
        QCOMPARE(storeContents(h->store), before);
    }

    void onlyFilesTheGameCanOpenAreTaken()
    {
        // A local file becomes a plain path, a content address is kept whole, and the https
        // address is dropped. The order of the rest is kept.
        QCOMPARE(importCategory::locationsOf({QUrl::fromLocalFile(u"/tmp/a.txt"_s),
                                              QUrl(u"https://example.org/b.txt"_s),
                                              QUrl(u"content://provider/document/7"_s)}),
                 QStringList({u"/tmp/a.txt"_s, u"content://provider/document/7"_s}));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for the test to link.
QTEST_MAIN(ImportCategoryTest)
#include "tst_importcategory.moc"

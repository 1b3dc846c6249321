/*
 * Drives the category editor and the word list through a running game window. Each test taps rows
 * and buttons by their accessible names, then compares the navigator's stack of screen names and
 * what accessibility reports for the rows. The screens for adding and editing are registered as
 * probes, so the tests cover how the lists lead to them and which word is handed over, not what
 * they do with it. init() builds a new game with the own category "Biler" for each test, and
 * openEditor() then has to run before anything on the editor can be tapped.
 */
#include "GameKeyNames.h"
#include "ProbeScreen.h"
#include "TestGame.h"
#include "views/ScreenNames.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

// The category editor list and the word list in the real window, offscreen, tapped
// by the names a screen reader hears.
class EditorUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir looks;
    // Declared after both folders, so members being destroyed in reverse order would still end the
    // game before its folders are removed.
    std::unique_ptr<TestGame> game;

    QAccessibleInterface *accessible(const QString &name) const
    {
        // An item that is not found gives null here, which checkRow() reports together with the
        // title it looked for.
        QQuickItem *item = game->findAccessible(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // Scrolls the screen's list until the row is wholly in view.
    void showRow(int row)
    {
        QQuickItem *view = game->findNamed(QStringLiteral("myList"));
        QVERIFY(view);
        // Called by name through the meta-object, since the view is known here only as a
        // QQuickItem. A row far outside the view may have no item until the list has scrolled and
        // settled, so tests call this before looking for the last rows.
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
        QVERIFY(game->settle());
    }
    void checkList(const QString &name)
    {
        QQuickItem *view = game->findNamed(QStringLiteral("myList"));
        QVERIFY(view);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), name);
    }
    // A failed check returns from this helper alone; the calling test runs on, so later failures
    // may be mere consequences of the first.
    void checkRow(const QString &title, const QString &description)
    {
        QAccessibleInterface *row = accessible(title);
        QVERIFY2(row, qPrintable(title));
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->text(QAccessible::Description), description);
    }
    void openEditor()
    {
        QVERIFY(game->tap(QStringLiteral("Egne kategorier")));
        // The editor takes the place of the home screen instead of lying on it, so it is the only
        // name on the stack.
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::editKategorien}));
    }
    QStringList stack() const { return game->navigator().stackNames(); }

private slots:
    void init()
    {
        // The data folder is redirected before the game is constructed, so that the game does not
        // start on the player's own data.
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
        for (const QString &name : {ScreenName::addNewCategory, ScreenName::addNewWord, ScreenName::editTheWord})
            QVERIFY(registerProbe(game->navigator(), name, looks));
        QVERIFY(game->start());
        // An own category's name is also the key of its word list, so "Biler" is written once as a
        // name and once as a key.
        game->store().write(StoreKey::ownCategoryNames, makeTextList({QStringLiteral("Biler")}));
        game->store().write(QStringLiteral("Biler"), makeTextList({QStringLiteral("Volvo"), QStringLiteral("Saab")}));
    }
    void cleanup() { game.reset(); }

    void aCategoryTappedShowsItsWordsAndAWordTappedOpensItsEditScreen()
    {
        openEditor();
        checkList(QStringLiteral("Kategoriliste"));
        checkRow(QStringLiteral("Dyr"), QStringLiteral("Ord fra dyreverdenen"));
        QVERIFY(game->tap(QStringLiteral("Dyr")));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));

        // Named by its category, so the screen says which words it lists as it comes.
        checkList(QStringLiteral("Ord i Dyr"));
        // The title "Dyr" stands for the list under this key. Reading the words from the store
        // keeps the test independent of which animals are seeded.
        const QStringList animals = *game->store().read(QStringLiteral("WoerterTiere")).list();
        checkRow(QStringLiteral("Legg ord"), QString());
        checkRow(animals.at(0), QString());
        QVERIFY(game->tap(animals.at(1)));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords, ScreenName::editTheWord}));
        // The tapped word travels to the edit screen as its data value.
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), animals.at(1));

        // The back key on the edit screen shows the word list again, built afresh.
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        QVERIFY(game->findAccessible(animals.at(0)));
        // Its back button replaces it by the editor, whose own leads home.
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editKategorien}));
        QVERIFY(game->findAccessible(QStringLiteral("Kategoriliste")));
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        // Home replaces the upper editor only, so the editor opened first still lies beneath it.
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::quibbet_esHomeView}));
    }

    void theLastRowsOpenTheNewCategoryAndTheNewWordScreens()
    {
        openEditor();
        // Rows count from 0: with the one own category from init(), "Biler" is row 10 and the row
        // for a new category is row 11.
        showRow(11);
        checkRow(QStringLiteral("Biler"), QStringLiteral("Din egen kategori: Biler"));
        checkRow(QStringLiteral("Din egen kategori"), QStringLiteral("Legg til din egen kategori"));
        QVERIFY(game->tap(QStringLiteral("Din egen kategori")));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::addNewCategory}));

        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        showRow(10);
        QVERIFY(game->tap(QStringLiteral("Biler")));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        checkList(QStringLiteral("Ord i Biler"));
        QVERIFY(game->tap(QStringLiteral("Legg ord")));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords, ScreenName::addNewWord}));

        // A word the new-word screen adds is the last row once the word list is back.
        game->store().read(StoreKey::editSelectedList).list()->append(QStringLiteral("Tesla"));
        // The probe saves nothing, so the test does it. The append went through the pointer into
        // the selected list, so reading that key again gives Volvo, Saab, Tesla, which is stored
        // under the category's key.
        game->store().write(QStringLiteral("Biler"), game->store().read(StoreKey::editSelectedList));
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editWords}));
        checkRow(QStringLiteral("Tesla"), QString());
    }

    void theEditorScreensShowTheirOwnBackPicture()
    {
        openEditor();
        QQuickItem *back = game->findAccessible(QStringLiteral("Tilbake"));
        QVERIFY(back);
        QCOMPARE(back->property("picture").toString(), QStringLiteral("Back"));
        // A picture name maps to a resource by adding the folder and the ending: "Back" is
        // :/assets/Back.svg.
        QVERIFY(QFile::exists(QStringLiteral(":/assets/Back.svg")));
        QVERIFY(game->tap(QStringLiteral("Dyr")));
        // Looked up again, because the earlier pointer belongs to the editor's button and not to
        // the word list's.
        back = game->findAccessible(QStringLiteral("Tilbake"));
        QVERIFY(back);
        QCOMPARE(back->property("picture").toString(), QStringLiteral("Back"));
        // The chooser keeps the picture it had.
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        // The first tap led from the word list to the editor, this one leads from the editor to
        // home.
        QVERIFY(game->tap(QStringLiteral("Tilbake")));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::quibbet_esHomeView}));
        QVERIFY(game->tap(QStringLiteral("Spill")));
        back = game->findAccessible(QStringLiteral("Tilbake"));
        QVERIFY(back);
        QCOMPARE(back->property("picture").toString(), QStringLiteral("buttons/Back"));
    }
};

// Supplies main() and runs the private slots as tests. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorUiTest)
#include "tst_editor_ui.moc"

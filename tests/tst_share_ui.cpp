#include "GameKeyNames.h"
#include "TestGame.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVersionNumber>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// Sharing a word list in the real window, offscreen, tapped by the names a screen reader
// hears: the import from the editor's bar through the file dialog, from the command line's
// path and from a file dropped onto the window, with the summary and the offer to add to a
// category; and the export from a category's word list.
class ShareUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir files;
    std::unique_ptr<TestGame> game;

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QStringList stack() const { return game->navigator().stackNames(); }
    // The import look's dialog, found from the look's answer button up.
    QObject *fileDialog() const
    {
        for (QQuickItem *item = game->findAccessible(u"Avbryt"_s); item; item = item->parentItem())
            if (QObject *dialog = item->findChild<QObject *>(u"fileDialog"_s, Qt::FindDirectChildrenOnly))
                return dialog;
        return nullptr;
    }
    QString shownText(const QString &accessibleName) const
    {
        QQuickItem *item = game->findAccessible(accessibleName);
        return item ? item->property("text").toString() : QString();
    }

    // Clicks the button that shows this text, as a finger would.
    bool clickButtonShowing(const QString &text)
    {
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
            if (item->isVisible() && item->inherits("QQuickAbstractButton") && item->property("text") == text)
                return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = find(child))
                    return found;
            return nullptr;
        };
        QQuickItem *button = nullptr;
        for (QQuickWindow *window : quickWindows())
            if (!button)
                button = find(window->contentItem());
        if (!button)
            return false;
        QTest::mouseClick(button->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        return game->settle();
    }

    // Qt 6.8 shows Qt Quick's own file dialog in a window of its own, Qt 6.4 over the game's.
    static QList<QQuickWindow *> quickWindows()
    {
        QList<QQuickWindow *> windows;
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
                windows.append(quick);
        return windows;
    }
    static QQuickItem *findNamedAnywhere(const QString &objectName)
    {
        for (QQuickWindow *window : quickWindows())
            if (QQuickItem *item = TestGame::findNamed(window->contentItem(), objectName))
                return item;
        return nullptr;
    }
    // The dialog's row of a file: the row itself where it carries the name (Qt 6.4), else the
    // row that shows it in a label (Qt 6.8).
    QQuickItem *fileRow(const QString &fileName) const
    {
        if (QQuickItem *row = game->findAccessible(fileName))
            return row;
        std::function<bool(QQuickItem *)> shows = [&](QQuickItem *item) {
            if (item->isVisible() && item->property("text").toString() == fileName)
                return true;
            const QList<QQuickItem *> children = item->childItems();
            return std::any_of(children.begin(), children.end(), shows);
        };
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
            if (item->isVisible() && item->objectName().startsWith(u"fileDialogDelegate"_s) && shows(item))
                return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = find(child))
                    return found;
            return nullptr;
        };
        for (QQuickWindow *window : quickWindows())
            if (QQuickItem *row = find(window->contentItem()))
                return row;
        return nullptr;
    }

private slots:
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
        QVERIFY(game->start());
        game->store().write(StoreKey::ownCategoryNames, makeTextList({u"Fugler"_s}));
        game->store().write(u"Fugler"_s, makeTextList({u"Spurv"_s, u"Ugle"_s}));
    }
    void cleanup() { game.reset(); }

    void aListChosenInTheFileDialogBecomesACategory()
    {
        QVERIFY(game->tap(u"Egne kategorier"_s));
        QVERIFY(game->tap(u"Importer liste"_s));
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::importCategory}));
        // The dialog comes at once and holds the keys.
        QObject *dialog = fileDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(game->navigator().dialogOpen());

        // The player goes to the folder and picks the file in the dialog's list.
        file(u"blomster.txt"_s, "Rose\r\nTulipan\r\nrose\r\nSolsikkefrø\r\n");
        QVERIFY(dialog->setProperty("currentFolder", QUrl::fromLocalFile(files.path())));
        QTRY_VERIFY(fileRow(u"blomster.txt"_s));
        QQuickItem *row = fileRow(u"blomster.txt"_s);
        QQuickWindow *dialogWindow = row->window();
        QTest::mouseClick(dialogWindow, Qt::LeftButton, {},
                          row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QVERIFY(game->settle());
        // Its Open button has no name for a screen reader in Qt 6.4's own dialog; Enter opens
        // the file picked, as it does for a keyboard's player.
        QTest::keyClick(dialogWindow, Qt::Key_Return);
        QVERIFY(game->settle());
        QVERIFY(!game->navigator().dialogOpen());
        QCOMPARE(shownText(u"Kategorinavn"_s), u"blomster"_s);
        QVERIFY(game->findAccessible(u"Avbryt"_s));
        // What the file holds, before anything is stored.
        QVERIFY(game->findAccessible(u"2 ord, 1 for langt, 1 dobbelt"_s));
        QVERIFY(game->findAccessible(u"Ordene blir en ny kategori, «blomster»."_s));
        QVERIFY(!game->store().read(u"blomster"_s).hasValue());

        QVERIFY(game->tap(u"Importer"_s));
        QCOMPARE(stack(),
                 QStringList({ScreenName::editKategorien, ScreenName::importCategory, ScreenName::editKategorien}));
        // The editor lists it, in focus.
        QVERIFY(game->findAccessible(u"blomster"_s));
        QCOMPARE(*game->store().read(u"blomster"_s).list(), QStringList({u"Rose"_s, u"Tulipan"_s}));
    }

    void cancellingTheDialogLeavesTheEditorAsItWas()
    {
        QVERIFY(game->tap(u"Egne kategorier"_s));
        QVERIFY(game->tap(u"Importer liste"_s));
        QObject *dialog = fileDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        // Back as every editor screen goes back: replaced by the list it came from.
        QCOMPARE(stack(), QStringList({ScreenName::editKategorien, ScreenName::editKategorien}));
        QCOMPARE(WordLists::ownNames(game->store()), QStringList{u"Fugler"_s});
    }

    void aNameThatExistsIsOfferedToAddToOrToChange()
    {
        game->app().importFiles({QUrl::fromLocalFile(file(u"ord.txt"_s, "# fugler\nUgle\nKråke\n"))});
        QVERIFY(game->settle());
        QCOMPARE(stack(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::importCategory}));
        QVERIFY(game->findAccessible(u"Legg til"_s));
        QVERIFY(!game->findAccessible(u"Importer"_s));

        // Another name, typed: the words become a category of their own.
        QVERIFY(game->tap(u"Kategorinavn"_s));
        QTest::keyClick(game->window(), Qt::Key_End);
        game->type(u" to"_s);
        QVERIFY(game->settle());
        QCOMPARE(shownText(u"Kategorinavn"_s), u"fugler to"_s);
        QVERIFY(game->tap(u"Importer"_s));
        QCOMPARE(WordLists::ownNames(game->store()), QStringList({u"Fugler"_s, u"fugler to"_s}));
        QCOMPARE(*game->store().read(u"fugler to"_s).list(), QStringList({u"Ugle"_s, u"Kråke"_s}));
        QCOMPARE(*game->store().read(u"Fugler"_s).list(), QStringList({u"Spurv"_s, u"Ugle"_s}));
    }

    void addingToTheCategoryKeepsItsWords()
    {
        game->app().importFiles({QUrl::fromLocalFile(file(u"ord.txt"_s, "# fugler\nUgle\nKråke\n"))});
        QVERIFY(game->settle());
        QVERIFY(game->tap(u"Legg til"_s));
        QCOMPARE(*game->store().read(u"Fugler"_s).list(), QStringList({u"Spurv"_s, u"Ugle"_s, u"Kråke"_s}));
        QCOMPARE(WordLists::ownNames(game->store()), QStringList{u"Fugler"_s});
    }

    void aFileDroppedOntoTheWindowIsShownToImport()
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file(u"dyr.txt"_s, "# Husdyr\nKu\nHest\n"))});
        const QPointF middle(game->window()->width() / 2.0, game->window()->height() / 2.0);
        QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(game->window(), &enter);
        QDragMoveEvent move(middle.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(game->window(), &move);
        QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(game->window(), &drop);
        QVERIFY(game->settle());
        QCOMPARE(stack(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::importCategory}));
        QCOMPARE(shownText(u"Kategorinavn"_s), u"Husdyr"_s);
        QVERIFY(game->tap(u"Avbryt"_s));
        QCOMPARE(stack(), QStringList({ScreenName::quibbet_esHomeView, ScreenName::editKategorien}));
        QVERIFY(!WordLists::isOwnName(game->store(), u"Husdyr"_s));
    }

    void aCategoryExportedThroughTheDialogIsAFileOfItsWords()
    {
        QVERIFY(game->tap(u"Egne kategorier"_s));
        QVERIFY(game->scrollTo(u"Fugler"_s));
        QVERIFY(game->tap(u"Fugler"_s));
        QVERIFY(game->tap(u"Eksporter liste"_s));
        QObject *dialog = nullptr;
        for (QQuickItem *item = game->findAccessible(u"Legg ord"_s); item && !dialog; item = item->parentItem())
            dialog = item->findChild<QObject *>(u"exportDialog"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(game->navigator().dialogOpen());
        // The dialog proposes a file named after the category.
        QQuickItem *name = findNamedAnywhere(u"fileNameTextField"_s);
        QVERIFY(name);
        // Qt 6.8's own dialog (where no portal runs) leaves its name field empty though the
        // proposed file is set; the player then types the name, as below.
        if (QLibraryInfo::version() >= QVersionNumber(6, 8))
            QEXPECT_FAIL("", "Qt 6.8's own save dialog does not show the proposed name", Continue);
        QCOMPARE(name->property("text").toString(), u"Fugler.txt"_s);
        // The player goes to another folder, gives the name again and saves.
        QVERIFY(dialog->setProperty("currentFolder", QUrl::fromLocalFile(files.path())));
        QVERIFY(game->settle());
        QVERIFY(QMetaObject::invokeMethod(name, "forceActiveFocus"));
        game->type(u"Fugler.txt"_s, name->window());
        // Qt 6.4's own dialog takes the name on Enter, and hands it over as a bare path.
        QTest::keyClick(name->window(), Qt::Key_Return);
        // Qt 6.4's own dialog names its buttons for no screen reader, and calls its answer
        // "Open" when it saves too: found by its text, and clicked.
        // Qt 6.8's saves on Enter.
        QVERIFY(game->settle());
        if (dialog->property("visible").toBool())
            QVERIFY(clickButtonShowing(u"Open"_s) || clickButtonShowing(u"Save"_s));
        QFile written(files.filePath(u"Fugler.txt"_s));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("# Fugler\nSpurv\nUgle\n"));
        // Said in a notice, which OK closes.
        QVERIFY(game->findAccessible(u"Listen er lagret i Fugler.txt."_s));
        QVERIFY(game->tap(u"OK"_s));
        QVERIFY(!game->navigator().dialogOpen());
    }

    void theCommandLineNamesTheListsToImport_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("paths");
        const QString here = QDir::currentPath();
        QTest::newRow("nothing to import") << QStringList{u"quibbet"_s} << QStringList();
        QTest::newRow("a file without --import") << QStringList{u"quibbet"_s, u"ord.txt"_s} << QStringList();
        QTest::newRow("one file, relative")
            << QStringList{u"quibbet"_s, u"--import"_s, u"ord.txt"_s} << QStringList{here + u"/ord.txt"_s};
        QTest::newRow("several") << QStringList{u"quibbet"_s, u"--import"_s, u"/tmp/a.txt"_s, u"b c.txt"_s}
                                 << QStringList{u"/tmp/a.txt"_s, here + u"/b c.txt"_s};
        QTest::newRow("with an equals sign")
            << QStringList{u"quibbet"_s, u"--import=/tmp/å.txt"_s} << QStringList{u"/tmp/å.txt"_s};
        QTest::newRow("an option the launcher added")
            << QStringList{u"quibbet"_s, u"--qwindowgeometry"_s, u"--import"_s, u"/tmp/a.txt"_s}
            << QStringList{u"/tmp/a.txt"_s};
    }
    void theCommandLineNamesTheListsToImport()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, paths);
        QStringList named;
        for (const QUrl &url : quibbet_es::filesToImport(arguments))
            named.append(url.toLocalFile());
        QCOMPARE(named, paths);
    }

    void aRefusedFileSaysWhy()
    {
        game->app().importFiles({QUrl::fromLocalFile(files.path())});
        QVERIFY(game->settle());
        QVERIFY(game->findAccessible(u"Velg en annen fil"_s));
        QVERIFY(!game->findAccessible(u"Kategorinavn"_s));
    }
};

QTEST_MAIN(ShareUiTest)
#include "tst_share_ui.moc"

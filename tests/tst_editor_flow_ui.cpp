#include "GameKeyNames.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "store/Categories.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/editor/WordInputScreen.h"
#include "views/editor/editWords.h"
#include "views/play/ListGameScreen.h"
#include "views/shared/CategoryList.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
const QString biler = QStringLiteral("Biler");
const QString newCategoryRow = QStringLiteral("Din egen kategori");
const QString addRow = QStringLiteral("Legg ord");
const QString save = QStringLiteral("Lagre");
const QString back = QStringLiteral("Tilbake");
} // namespace

// The editor played through in the real window, offscreen, as a player uses it: a
// category made and filled, a word changed, a duplicate refused, the category played,
// and everything still there after the game is started again on the same data folder.
class EditorFlowUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    // The game as a player starts it: on the data folder as the last run left it.
    void startGame()
    {
        game.reset();
        game = std::make_unique<TestGame>();
        QVERIFY(game->start());
        QCOMPARE(stack(), QStringList{ScreenName::quibbet_esHomeView});
    }

    QStringList stack() const { return game->navigator().stackNames(); }
    QString top() const { return stack().isEmpty() ? QString() : stack().constLast(); }
    void backKey()
    {
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
    }
    void tap(const QString &name) { QVERIFY2(game->tap(name), qPrintable(name)); }
    void scrollTo(const QString &row) { QVERIFY2(game->scrollTo(row), qPrintable(row)); }
    // Taps the row, swiping the list to it first as a player would.
    void tapRow(const QString &row)
    {
        scrollTo(row);
        tap(row);
    }
    void eraseInput(int letters)
    {
        for (int i = 0; i < letters; ++i)
            QTest::keyClick(game->window(), Qt::Key_Backspace);
    }
    // Whether a text is on screen, as a screen reader would find it.
    bool showing(const QString &text) const { return game->findAccessible(text) != nullptr; }

    // The titles of the rows the list has made (those in view and a few beyond), top to bottom.
    QStringList rowsDrawn() const
    {
        QQuickItem *list = game->findNamed(QStringLiteral("myList"));
        QQuickItem *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content)
            return {QStringLiteral("(no list)")};
        QList<QQuickItem *> rows;
        for (QQuickItem *item : content->childItems())
            if (item->isVisible() && QAccessible::queryAccessibleInterface(item))
                rows.append(item);
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QStringList titles;
        for (QQuickItem *row : std::as_const(rows))
            titles.append(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name));
        return titles;
    }
    // All rows of the word list on top, as its screen offers them.
    QStringList wordRows() const
    {
        auto *words = qobject_cast<editWords *>(game->navigator().currentScreen());
        if (!words)
            return {QStringLiteral("(not the word list)")};
        QStringList rows;
        for (const WordListEntry &entry : words->myList()->entries())
            rows.append(entry.deutsch);
        return rows;
    }
    QString inputText() const
    {
        QQuickItem *input = game->findAccessible(QStringLiteral("Ord"));
        if (!input)
            input = game->findAccessible(QStringLiteral("Kategorinavn"));
        return input ? input->property("text").toString() : QStringLiteral("(no input)");
    }

    QByteArray storeFile() const
    {
        game->store().flush(); // what a restart would find
        QFile file(game->store().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList listOnDisk(const QString &key) const
    {
        const TextList list = storeOnDisk(game->store()).read(key).list();
        return list ? *list : QStringList{QStringLiteral("(not a list)")};
    }

    // Home, the editor, and the word list of the category with this row title.
    void openWordList(const QString &category)
    {
        tap(QStringLiteral("Egne kategorier"));
        QCOMPARE(top(), ScreenName::editKategorien);
        tapRow(category);
        QCOMPARE(top(), ScreenName::editWords);
        QVERIFY(showing(QStringLiteral("Ord")));
    }
    void addWord(const QString &word)
    {
        tap(addRow);
        QCOMPARE(top(), ScreenName::addNewWord);
        QVERIFY(showing(QStringLiteral("Legg ord")));
        game->type(word);
        QCOMPARE(inputText(), word);
        tap(save);
        QCOMPARE(top(), ScreenName::editWords);
    }
    void changeWord(const QString &from, const QString &to)
    {
        tapRow(from);
        QCOMPARE(top(), ScreenName::editTheWord);
        QVERIFY(showing(QStringLiteral("Redigere ord")));
        QCOMPARE(inputText(), from);
        eraseInput(int(from.size()));
        game->type(to);
        QCOMPARE(inputText(), to);
        tap(save);
        QCOMPARE(top(), ScreenName::editWords);
    }
    // From any editor screen home, by the back key or the back button, one level at a time.
    void goHome(bool byBackButton)
    {
        for (int step = 0; step < 3 && top() != ScreenName::quibbet_esHomeView; ++step) {
            const QString from = top();
            if (byBackButton)
                tap(back);
            else
                backKey();
            // One level up the editor: an input screen to its list, a list to the one above.
            const QString expected = from == ScreenName::editKategorien   ? ScreenName::quibbet_esHomeView
                                     : from == ScreenName::editWords      ? ScreenName::editKategorien
                                     : from == ScreenName::addNewCategory ? ScreenName::editKategorien
                                                                          : ScreenName::editWords;
            QCOMPARE(top(), expected);
        }
        QCOMPARE(top(), ScreenName::quibbet_esHomeView);
    }

    // The category editor's rows from the last built-in one on, as drawn at the list's end.
    QStringList lastCategoryRows()
    {
        if (!game->scrollTo(newCategoryRow))
            return {QStringLiteral("(no new-category row)")};
        const QStringList rows = rowsDrawn();
        const qsizetype musicians = rows.indexOf(QStringLiteral("Musikere"));
        return musicians < 0 ? rows : rows.mid(musicians);
    }

    // What the player sees on top, in a line: the screen's title and its rows or its input.
    QString whatIsShown() const
    {
        const QString screen = top();
        if (screen == ScreenName::quibbet_esHomeView && showing(QStringLiteral("Spill")))
            return QStringLiteral("home");
        if (screen == ScreenName::editWords && showing(QStringLiteral("Ord")))
            return QStringLiteral("Ord: ") + rowsDrawn().join(QStringLiteral(", "));
        if (screen == ScreenName::editKategorien && showing(QStringLiteral("Kategorier"))) {
            const auto *editor = game->navigator().currentScreen();
            const auto *rows = editor->property("myList").value<CategoryListModel *>();
            const bool bilerLast = rows && rows->count() == 12 && rows->entryAt(10)->highscoreName == biler;
            return QStringLiteral("Kategorier: ") + (bilerLast ? QStringLiteral("Biler last") : QStringLiteral("?"));
        }
        for (const QString &title :
             {QStringLiteral("Legg ord"), QStringLiteral("Redigere ord"), QStringLiteral("Ny kategori")})
            if (showing(title))
                return title + QStringLiteral(": ") + inputText();
        return screen;
    }

    void checkBilerInTheEditor(const QStringList &words)
    {
        tap(QStringLiteral("Egne kategorier"));
        QCOMPARE(lastCategoryRows(), QStringList({QStringLiteral("Musikere"), biler, newCategoryRow}));
        QCOMPARE(QAccessible::queryAccessibleInterface(game->findAccessible(biler))->text(QAccessible::Description),
                 QStringLiteral("Din egen kategori: Biler"));
        tap(biler);
        QCOMPARE(top(), ScreenName::editWords);
        QCOMPARE(wordRows(), QStringList{addRow} + words);
        QCOMPARE(rowsDrawn(), QStringList{addRow} + words);
    }

private slots:
    void init()
    {
        TestGame::useTemporaryDataFolder(dir);
        startGame();
    }
    void cleanup() { game.reset(); }

    void aCategoryMadeFilledAndPlayedIsStillThereAfterARestart()
    {
        // The editor, its last row, a name and the save picture.
        tap(QStringLiteral("Egne kategorier"));
        QCOMPARE(stack(), QStringList{ScreenName::editKategorien});
        QVERIFY(showing(QStringLiteral("Kategorier")));
        tapRow(newCategoryRow);
        QCOMPARE(top(), ScreenName::addNewCategory);
        QVERIFY(showing(QStringLiteral("Ny kategori")));
        game->type(biler);
        QCOMPARE(inputText(), biler);
        tap(save);
        QCOMPARE(stack(),
                 QStringList({ScreenName::editKategorien, ScreenName::addNewCategory, ScreenName::editKategorien}));
        QCOMPARE(listOnDisk(StoreKey::ownCategoryNames), QStringList{biler});
        QCOMPARE(listOnDisk(biler), QStringList{QStringLiteral("Eksempel")});

        // Listed last among the own rows, with its one example word.
        QCOMPARE(lastCategoryRows(), QStringList({QStringLiteral("Musikere"), biler, newCategoryRow}));
        tap(biler);
        QCOMPARE(top(), ScreenName::editWords);
        QCOMPARE(rowsDrawn(), QStringList({addRow, QStringLiteral("Eksempel")}));

        // Two words, one after the other, each the last row once the list is back.
        addWord(QStringLiteral("Volvo"));
        QCOMPARE(rowsDrawn(), QStringList({addRow, QStringLiteral("Eksempel"), QStringLiteral("Volvo")}));
        addWord(QStringLiteral("Saab"));
        QCOMPARE(rowsDrawn(),
                 QStringList({addRow, QStringLiteral("Eksempel"), QStringLiteral("Volvo"), QStringLiteral("Saab")}));

        // The example word changed in its place.
        changeWord(QStringLiteral("Eksempel"), QStringLiteral("Tesla"));
        const QStringList cars{QStringLiteral("Tesla"), QStringLiteral("Volvo"), QStringLiteral("Saab")};
        QCOMPARE(rowsDrawn(), QStringList{addRow} + cars);
        QCOMPARE(listOnDisk(biler), cars);

        // The same word again, in small letters: the notice, and the file left as it was.
        const QByteArray before = storeFile();
        QVERIFY(!before.isEmpty());
        tap(addRow);
        game->type(QStringLiteral("volvo"));
        tap(save);
        QCOMPARE(top(), ScreenName::addNewWord);
        QVERIFY(game->navigator().currentScreen()->property("vorhanden").toBool());
        QVERIFY(showing(WordInputScreen::vorhandenNotice()));
        QCOMPARE(storeFile(), before);

        // Home one level at a time: the back key, the back button, the back key.
        backKey();
        QCOMPARE(top(), ScreenName::editWords);
        QCOMPARE(rowsDrawn(), QStringList{addRow} + cars);
        tap(back);
        QCOMPARE(top(), ScreenName::editKategorien);
        backKey();
        QCOMPARE(top(), ScreenName::quibbet_esHomeView);
        QCOMPARE(storeFile(), before);

        // The chooser lists the category; playing it deals one of its words.
        game->random.upcoming.push_back(0.5);
        tap(QStringLiteral("Spill"));
        QCOMPARE(top(), ScreenName::chooseGame);
        tapRow(biler);
        QCOMPARE(top(), ScreenName::ownCategoryView);
        QCOMPARE(game->navigator().currentScreen()->dataValue().toString(), biler);
        QQuickItem *wordRow = game->findNamed(QStringLiteral("wordRow"));
        QVERIFY(wordRow);
        const QStringList hidden = QAccessible::queryAccessibleInterface(wordRow)->text(QAccessible::Name).split(u' ');
        QVERIFY2(hidden.count(QStringLiteral("strek")) == hidden.size(), qPrintable(hidden.join(u' ')));
        QVERIFY2(hidden.size() == 5 || hidden.size() == 4, qPrintable(hidden.join(u' ')));
        const GameBoard &board = qobject_cast<ListGameScreen *>(game->navigator().currentScreen())->gameBoard();
        const QString dealt = board.slotTexts().mid(0, board.dashCount()).join(QString());
        QVERIFY2(cars.contains(dealt, Qt::CaseInsensitive), qPrintable(dealt));
        QCOMPARE(dealt.size(), hidden.size());

        // Started again on the same data folder: the category, its words in their order.
        startGame();
        checkBilerInTheEditor(cars);
        QCOMPARE(listOnDisk(StoreKey::ownCategoryNames), QStringList{biler});
        QCOMPARE(listOnDisk(biler), cars);
    }

    void aBuiltInCategoryKeepsItsEditsThroughHomeAndRestarts()
    {
        QStringList animals = Categories::seedWords(QStringLiteral("Tiere"));
        QVERIFY(animals.contains(QStringLiteral("katt")));
        QVERIFY(!animals.contains(QStringLiteral("Lemen"), Qt::CaseInsensitive));
        openWordList(QStringLiteral("Dyr"));
        QCOMPARE(wordRows(), QStringList{addRow} + animals);
        addWord(QStringLiteral("Lemen"));
        changeWord(QStringLiteral("katt"), QStringLiteral("Gaupe"));
        animals[animals.indexOf(QStringLiteral("katt"))] = QStringLiteral("Gaupe");
        animals.append(QStringLiteral("Lemen"));
        QCOMPARE(wordRows(), QStringList{addRow} + animals);
        QCOMPARE(listOnDisk(QStringLiteral("WoerterTiere")), animals);

        // Every home seeds what is missing; the edited list is not missing.
        for (int run = 0; run < 3; ++run) {
            if (run > 0)
                startGame();
            for (const bool byBackButton : {false, true}) {
                if (top() != ScreenName::quibbet_esHomeView)
                    goHome(byBackButton);
                openWordList(QStringLiteral("Dyr"));
                QCOMPARE(wordRows(), QStringList{addRow} + animals);
                QVERIFY(showing(QStringLiteral("Gaupe")));
            }
            QCOMPARE(listOnDisk(QStringLiteral("WoerterTiere")), animals);
        }
    }

    void theBackKeyFromHomeWalksBackThroughTheEditorShowingWhatIsStored()
    {
        tap(QStringLiteral("Egne kategorier"));
        tapRow(newCategoryRow);
        game->type(biler);
        tap(save);
        tapRow(biler);
        addWord(QStringLiteral("Volvo"));
        changeWord(QStringLiteral("Eksempel"), QStringLiteral("Tesla"));
        goHome(false);
        QCOMPARE(stack(),
                 QStringList({ScreenName::editKategorien, ScreenName::addNewCategory, ScreenName::editKategorien,
                              ScreenName::editWords, ScreenName::addNewWord, ScreenName::editWords,
                              ScreenName::editTheWord, ScreenName::quibbet_esHomeView}));

        // Home leaves the key to the stack: each press shows the screen beneath, built
        // afresh, and each editor screen's own back goes one level up to home again.
        const QByteArray stored = storeFile();
        QSignalSpy closed(&game->navigator(), &ScreenNavigator::quitRequested);
        QStringList seen;
        for (int press = 0; press < 40 && closed.isEmpty(); ++press) {
            backKey();
            seen.append(closed.isEmpty() ? whatIsShown() : QStringLiteral("closed"));
        }
        const QString home = QStringLiteral("home");
        const QString categories = QStringLiteral("Kategorier: Biler last");
        const QString words = QStringLiteral("Ord: Legg ord, Tesla, Volvo");
        // The edit screen of "Eksempel", changed since, is not shown: its word list is.
        QCOMPARE(seen, QStringList({words,
                                    categories,
                                    home,
                                    words,
                                    categories,
                                    home,
                                    QStringLiteral("Legg ord: "),
                                    words,
                                    categories,
                                    home,
                                    words,
                                    categories,
                                    home,
                                    categories,
                                    home,
                                    QStringLiteral("Ny kategori: "),
                                    categories,
                                    home,
                                    categories,
                                    home,
                                    QStringLiteral("closed")}));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(storeFile(), stored);
    }
};

QTEST_MAIN(EditorFlowUiTest)
#include "tst_editor_flow_ui.moc"

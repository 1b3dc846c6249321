/*
 * Checks that the board's QML look and the GameBoard model behind it agree on geometry, taps,
 * typed keys, accessible text and drawn pixels. Before each test, init() builds the metrics,
 * scheduler, model, QML engine and window, in that order, and loads a small host item around the
 * look; cleanup() takes them down again. Tests act on the model or send input to the window, then
 * look items up by accessible or object name, or count the look's signals. Time-dependent drawing
 * moves when a test advances the scheduler. The drawing test also runs in child processes, one for
 * each further pixel ratio.
 */
#include "Letters.h"
#include "ManualScheduler.h"
#include "TestGame.h"
#include "framework/ScreenMetrics.h"
#include "views/board/GameBoard.h"

#include <QFont>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {
// The board's look as a game screen shows it, with the window's back key beside it.
const QByteArray host = R"(
import QtQuick
import Quibbet

Item {
    id: host
    required property GameBoardModel model
    required property boardLayout layout
    property int backKeys: 0
    // Inside a screen's look, a focus scope that the window's screen stack gives the
    // focus as it shows the screen (views/board/GameScreenLook.qml and app/ScreenStack.qml).
    Component {
        id: look
        FocusScope {
            GameBoard {
                id: boardLook
                objectName: "board"
                anchors.fill: parent
                board: host.model
                layout: host.layout
            }
        }
    }
    Item {
        id: stack
        anchors.fill: parent
    }
    // Once the window is there, as the game's window shows its first screen.
    function showLook() {
        const shown = look.createObject(stack, { width: stack.width, height: stack.height }) as Item
        shown.forceActiveFocus()
    }
    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: host.backKeys++
    }
}
)";
} // namespace

// The board's look in a real window, offscreen, driven as the round logic drives it
// and tapped and typed at like a player would.
class BoardUiTest : public QObject
{
    Q_OBJECT

    QQmlEngine *engine = nullptr;
    // Source of layout(): a test that resizes has to change these metrics as well as the window,
    // or the expected rectangles stay at the old size.
    std::unique_ptr<ScreenMetrics> metrics;
    // Declared before the board, which is constructed on it, so that it is also destroyed after
    // it.
    std::unique_ptr<ManualScheduler> scheduler;
    std::unique_ptr<GameBoard> board;
    std::unique_ptr<QQuickWindow> window;
    // Has no QObject owner, so the test deletes it itself in cleanup().
    QQuickItem *hostItem = nullptr;
    // The item named "board" inside the host. It lives in the host's item tree and goes with it,
    // so the pointer holds from init() to cleanup() and is found anew for each test.
    QQuickItem *look = nullptr;

    // Searches from the window's root by the name assistive technology would get. A null result is
    // meaningful: the tests take it as proof that a key is hidden.
    QQuickItem *find(const QString &accessibleName) const
    {
        return TestGame::findAccessibleIn(window->contentItem(), accessibleName);
    }

    // Delegates of a Repeater are child items, not QObject children, so the search walks the items.
    QQuickItem *named(const QString &name) const { return TestGame::findNamed(look, name); }

    // The layout a game screen in this window would give the board.
    BoardLayout layout() const { return BoardLayout::forScreen(*metrics); }

    // Position is mapped to the scene, but the size is the item's own, so the result fits items
    // that are not scaled or rotated.
    QRectF sceneRect(const QQuickItem *item) const
    {
        // A missing item gives an empty rectangle, so a comparison with the layout fails with a
        // message instead of crashing on null.
        if (!item)
            return {};
        return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
    }

    // Takes scene coordinates, as sceneRect() and the layout give them, and rounds to the nearest
    // whole pixel.
    void click(QPointF at) { QTest::mouseClick(window.get(), Qt::LeftButton, {}, at.toPoint()); }

    // Passes key code and text separately, as a real keyboard does, so a test can send a
    // lower-case letter, or one with a modifier, exactly as it wants.
    void type(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::sendKeyEvent(QTest::Click, window.get(), key, text, modifiers);
    }

private slots:
    void init()
    {
        // Same size as the window below, so that layout() describes what the window shows.
        metrics = std::make_unique<ScreenMetrics>(540, 960, 160);
        scheduler = std::make_unique<ManualScheduler>();
        board = std::make_unique<GameBoard>(*scheduler);
        engine = new QQmlEngine;
        // Needed before the component is compiled, since the host imports the Quibbet module from
        // the resources.
        engine->addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);

        QQmlComponent component(engine);
        // The source is the string above; the URL serves as its base address and as the name in
        // error messages.
        component.setData(host, QUrl(QStringLiteral("qrc:/tst_boardui/Host.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Creation is split in two because the host's model and layout are required properties:
        // they must be set after the object exists and before completeCreate().
        QObject *object = component.beginCreate(engine->rootContext());
        component.setInitialProperties(object, {{QStringLiteral("model"), QVariant::fromValue(board.get())},
                                                {QStringLiteral("layout"), QVariant::fromValue(layout())}});
        hostItem = qobject_cast<QQuickItem *>(object);
        QVERIFY(hostItem);
        hostItem->setParentItem(window->contentItem());
        // showLook() copies the stack's width and height, which follow the host's size, so the
        // host must be sized before the look is made.
        hostItem->setSize(window->size());
        component.completeCreate();

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QMetaObject::invokeMethod(hostItem, "showLook");
        look = TestGame::findNamed(hostItem, QStringLiteral("board"));
        QVERIFY(look);
        // Focus arrives through the event loop, hence the retry. Without it the typed keys would
        // not reach the board.
        QTRY_VERIFY(look->hasActiveFocus());
        // A word of four letters: the tests rely on four dashes and on slots 1 to 4 holding h, u,
        // n and d.
        board->buildWordRow(lettersOf(QStringLiteral("hund")));
    }

    void cleanup()
    {
        delete hostItem; // it is the window's child item only, not its QObject child
        hostItem = nullptr;
        window.reset();
        // Goes after the items and the window, but before the board, which the QML side refers to
        // through the host's model property.
        delete engine;
        board.reset();
    }

    void everyItemStandsWhereTheLayoutSays()
    {
        // A local copy, so that all comparisons use one and the same layout.
        const BoardLayout layout = this->layout();
        for (int i = 0; i < GameBoard::keyCount; ++i) {
            const QString letter = GameBoard::letters().at(i);
            QQuickItem *key = find(letter);
            QVERIFY2(key, qPrintable(letter));
            QCOMPARE(sceneRect(key), layout.keys.at(i));
        }
        QCOMPARE(sceneRect(find(QStringLiteral("Tilbake"))), layout.backTouchArea);
        // Slot and dash names count from 1, the layout's lists from 0: wort1 belongs at
        // letterSlots[0]. All eleven slots exist whatever the word, while dashes follow its
        // length, so "hund" has dash4 but no dash5.
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(sceneRect(named(QStringLiteral("wort%1").arg(n))), layout.letterSlots.at(n - 1));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(sceneRect(named(QStringLiteral("dash%1").arg(n))), layout.dashes.at(n - 1));
        QVERIFY(!named(QStringLiteral("dash5")));
        for (const auto &[name, rect] :
             {std::pair{"categoryLbl", layout.categoryLabel}, std::pair{"roundLbl", layout.roundLabel},
              std::pair{"recordLbl", layout.recordLabel}, std::pair{"morvelAni", layout.gallows}})
            QCOMPARE(sceneRect(named(QLatin1String(name))), rect);
    }

    void boardMovesWithItsLayout()
    {
        // The metrics come first because layout() is computed from them; the new layout is handed
        // to the host last, when window and host already have their new size.
        metrics->setSize(1080, 1920);
        window->resize(1080, 1920);
        hostItem->setSize(window->size());
        hostItem->setProperty("layout", QVariant::fromValue(layout()));
        // Key 7 is H, counting from A at 0. One key standing in its new place shows that the look
        // has followed the layout.
        QTRY_COMPARE(sceneRect(find(QStringLiteral("H"))), layout().keys.at(7));
        // At this size the height decides the scale: 1920 / 1300 is about 1.477. The tolerance
        // covers floating-point error.
        QVERIFY(qAbs(layout().scale - 1920.0 / 1300) < 1e-9);
    }

    void tappingAKeyReportsItsLetter()
    {
        // The string form of the signal is needed because look is known here only as a QQuickItem,
        // which has no such member to point to.
        QSignalSpy tapped(look, SIGNAL(keyTapped(QString)));
        // Includes the three letters outside A to Z and ends with A, so a mix-up of alphabet order
        // or encoding shows in the list below.
        for (const QString &letter : {u"H"_s, u"Å"_s, u"Æ"_s, u"Ø"_s, u"A"_s}) {
            QQuickItem *key = find(letter);
            QVERIFY(key);
            click(sceneRect(key).center());
        }
        QCOMPARE(tapped.size(), 5);
        QStringList letters;
        for (const auto &args : tapped)
            letters.append(args.first().toString());
        QCOMPARE(letters, QStringList({u"H"_s, u"Å"_s, u"Æ"_s, u"Ø"_s, u"A"_s}));
    }

    // The gap between two keys, across and down, belongs to neither: a finger that lands
    // in it presses nothing, on a phone and on one turned on its side.
    void aTapBetweenTwoKeysPressesNeither_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(360, 640);
        QTest::newRow("phone on its side") << QSize(640, 360);
    }
    void aTapBetweenTwoKeysPressesNeither()
    {
        QFETCH(QSize, size);
        metrics->setSize(size.width(), size.height());
        window->resize(size);
        hostItem->setSize(window->size());
        hostItem->setProperty("layout", QVariant::fromValue(layout()));
        // Waits until the keys have moved, since the rectangles measured next would otherwise be
        // those of the old size.
        QTRY_COMPARE(sceneRect(find(QStringLiteral("H"))), layout().keys.at(7));
        QSignalSpy tapped(look, SIGNAL(keyTapped(QString)));
        const QRectF g = sceneRect(find(QStringLiteral("G")));
        const QRectF h = sceneRect(find(QStringLiteral("H")));
        const QRectF m = sceneRect(find(QStringLiteral("M")));
        // G and H are neighbours in a row and M stands under G. With gaps of at least 6 pixels, a
        // click in the middle is at least 3 from either key, so rounding in click() cannot push it
        // onto one.
        QVERIFY(h.left() - g.right() >= 6 && m.top() - g.bottom() >= 6);
        click(QPointF((g.right() + h.left()) / 2, g.center().y()));
        click(QPointF(g.center().x(), (g.bottom() + m.top()) / 2));
        QCOMPARE(tapped.size(), 0);
        // Proves that clicks do arrive, so the zero above means the gaps are dead and not the
        // whole board.
        click(g.center());
        QCOMPARE(tapped.size(), 1);
    }

    // A long own category's name shrinks at most to three quarters of the labels beside
    // it, never under 12 pixels, and is elided beyond that.
    void aLongCategoryNameIsElidedBeforeItGetsSmall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone on its side") << QSize(640, 360);
        QTest::newRow("phone") << QSize(360, 640);
    }
    void aLongCategoryNameIsElidedBeforeItGetsSmall()
    {
        QFETCH(QSize, size);
        metrics->setSize(size.width(), size.height());
        window->resize(size);
        hostItem->setSize(window->size());
        hostItem->setProperty("layout", QVariant::fromValue(layout()));
        board->setCategoryText(QStringLiteral("Bestemors beste bakervarer fra hele Nord-Norge"));
        QQuickItem *category = named(QStringLiteral("categoryLbl"));
        QQuickItem *round = named(QStringLiteral("roundLbl"));
        QVERIFY(category && round);
        // Eliding is settled at the text's next layout, so the test waits for it.
        QTRY_VERIFY(category->property("truncated").toBool());
        QVERIFY(category->property("minimumPixelSize").toInt() >= 12);
        // The half pixel allows for rounding to a whole size: beside a 17 pixel label, three
        // quarters is 12.75, so 13 passes and 12 does not.
        QVERIFY(category->property("minimumPixelSize").toReal()
                >= 0.75 * round->property("font").value<QFont>().pixelSize() - 0.5);
        // A short one keeps its full size.
        board->setCategoryText(QStringLiteral("Dyr"));
        QTRY_VERIFY(!category->property("truncated").toBool());
    }

    void hiddenKeysCannotBeTapped()
    {
        QSignalSpy tapped(look, SIGNAL(keyTapped(QString)));
        // Taken from the layout, because a hidden key can no longer be found by its name.
        const QPointF whereHWas = layout().keys.at(7).center();
        board->hideKey(QStringLiteral("H"));
        QVERIFY(!find(QStringLiteral("H")));
        click(whereHWas);
        QCOMPARE(tapped.size(), 0);

        // After the reveal no key reports a tap, including those that were never hidden.
        board->reveal();
        for (const QRectF &key : layout().keys)
            click(key.center());
        QCOMPARE(tapped.size(), 0);

        board->resetForNextWord();
        QVERIFY(find(QStringLiteral("H")));
        // Nothing has been counted so far, so the single report can only come from this tap on the
        // key that is back.
        click(whereHWas);
        QCOMPARE(tapped.size(), 1);
    }

    void typedLettersPressTheirShownKeys()
    {
        QSignalSpy tapped(look, SIGNAL(keyTapped(QString)));
        // Hidden before typing, to show the difference from tapping: a tap where a hidden key
        // stood reports nothing, but its typed letter is still reported.
        board->hideKey(QStringLiteral("E"));
        type(Qt::Key_H, QStringLiteral("h"));
        type(Qt::Key_Ooblique, QStringLiteral("ø"));
        type(Qt::Key_Aring, QStringLiteral("Å"), Qt::ShiftModifier);
        type(Qt::Key_E, QStringLiteral("e")); // already pressed: reported, to be answered as tried
        // Neither a digit nor a letter held with Control counts as a guess, so six key strokes
        // give four reports, all in capitals.
        type(Qt::Key_1, QStringLiteral("1"));
        type(Qt::Key_H, QStringLiteral("h"), Qt::ControlModifier);
        QStringList letters;
        for (const auto &args : tapped)
            letters.append(args.first().toString());
        QCOMPARE(letters, QStringList({u"H"_s, u"Ø"_s, u"Å"_s, u"E"_s}));

        board->reveal();
        type(Qt::Key_A, QStringLiteral("a"));
        type(Qt::Key_E, QStringLiteral("e"));
        // Still the four from before: once the word is revealed, typing is ignored for shown and
        // hidden keys alike.
        QCOMPARE(tapped.size(), 4);
    }

    void escapeAndBackStayTheWindowsBackKey()
    {
        QSignalSpy tapped(look, SIGNAL(keyTapped(QString)));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTest::keyClick(window.get(), Qt::Key_Back);
        // One for each key. Were the focused board to claim them for itself, the host's shortcut
        // would not fire and the count would stay lower.
        QCOMPARE(hostItem->property("backKeys").toInt(), 2);
        QCOMPARE(tapped.size(), 0);
        QVERIFY(look->hasActiveFocus());
    }

    void backButtonIsReported()
    {
        QSignalSpy back(look, SIGNAL(backTapped()));
        QQuickItem *button = find(QStringLiteral("Tilbake"));
        QVERIFY(button);
        click(sceneRect(button).center());
        QCOMPARE(back.size(), 1);
    }

    void gameStateIsReadableText()
    {
        board->setCategoryText(QStringLiteral("Dyr"));
        board->setRoundText(QStringLiteral("Rund: 1"));
        board->setRecordText(QStringLiteral("Rekord: 7"));
        // Each letter not yet shown is read as "strek", so the text also tells how long the word
        // is.
        QVERIFY(find(QStringLiteral("strek strek strek strek")));
        // Slots count from 1: showing 1 and 4 of "hund" leaves the two in the middle as "strek".
        board->showSlot(1);
        board->upperCaseFirstSlot();
        board->showSlot(4);
        board->showGallowsStage(1);
        board->showGallowsStage(2);
        for (const QString &name : {u"Dyr"_s, u"Rund: 1"_s, u"Rekord: 7"_s, u"H strek strek D"_s, u"2 av 10 feil"_s})
            QVERIFY2(find(name), qPrintable(name));
        auto *first = named(QStringLiteral("wort1"));
        QVERIFY(first->isVisible());
        QCOMPARE(first->property("text").toString(), QStringLiteral("H"));
        // Slots keep their items while their letters are hidden, so the check is on visibility,
        // not on whether the item exists.
        QVERIFY(!named(QStringLiteral("wort2"))->isVisible());
    }

    void gallowsAppearsWithItsFirstStage()
    {
        auto *gallows = named(QStringLiteral("morvelAni"));
        QVERIFY(gallows);
        QVERIFY(!gallows->isVisible());
        // Even stage 0 makes the gallows visible; before any stage is shown it is hidden.
        board->showGallowsStage(0);
        QVERIFY(gallows->isVisible());
        board->showGallowsStage(3);
        // The test moves the time itself, so the frame reached after one second is exact and does
        // not depend on the machine's speed.
        scheduler->advance(1s);
        QCOMPARE(board->gallows()->frame(), 27);
        QVERIFY(gallows->isVisible());
    }

    // The software renderer (a desktop without a GPU, and every test) draws the
    // gallows at any device pixel ratio, after a few wrong letters. This run's ratio
    // comes from QT_SCALE_FACTOR; the next test runs this one at ratios 2 and 3.
    void gallowsIsDrawnByTheSoftwareRenderer()
    {
        // Checked first, since the pixel count below would say nothing about the software renderer
        // if another one had drawn the window.
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        // Makes sure the factor really took effect; otherwise a run meant for ratio 2 could pass
        // at ratio 1.
        QCOMPARE(window->devicePixelRatio(), ratio);
        for (int stage = 1; stage <= 4; ++stage) {
            board->showGallowsStage(stage);
            // Gives each stage scheduler time to play before the next one begins.
            scheduler->advance(2s);
        }
        const QImage shot = window->grabWindow();
        QVERIFY(!shot.isNull());
        // At ratio 2 the window of 540 by 960 must give an image of 1080 by 1920.
        QCOMPARE(shot.size(), window->size() * ratio); // real pixels
        const QRectF gallows = layout().gallows;
        // Rounds inwards to keep only pixels wholly inside the gallows' area. QRect's second
        // corner is inclusive, hence the -1: edges at 10.4 and 20.6 give columns 11 to 19.
        const QRect pixels(QPoint(qCeil(gallows.left() * ratio), qCeil(gallows.top() * ratio)),
                           QPoint(qFloor(gallows.right() * ratio) - 1, qFloor(gallows.bottom() * ratio) - 1));
        const QRgb background = window->color().rgb();
        qsizetype drawn = 0;
        // Counts pixels that differ from the window's colour; the mask drops the alpha byte, so
        // only red, green and blue are compared. The limit is a share of the area and so holds at
        // any ratio.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                drawn += (shot.pixel(x, y) & 0xffffff) != (background & 0xffffff) ? 1 : 0;
        // The hill, the post, the beam, the brace and the rope cover well over a tenth of it.
        QVERIFY2(drawn > pixels.width() * pixels.height() / 10,
                 qPrintable(QStringLiteral("%1 of %2 pixels drawn").arg(drawn).arg(pixels.width() * pixels.height())));
    }

    void gallowsIsDrawnAtEveryRatio_data()
    {
        // Kept as text because it goes straight into an environment variable.
        QTest::addColumn<QString>("ratio");
        QTest::newRow("2") << QStringLiteral("2");
        QTest::newRow("3") << QStringLiteral("3");
    }
    void gallowsIsDrawnAtEveryRatio()
    {
        // With a factor already set, this run has its ratio fixed from outside, and starting
        // further runs is left to the plain one.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("run from the test at ratio 1");
        QFETCH(QString, ratio);
        // A process of its own is needed because Qt reads the scale factor when the application
        // starts, too early for a running test to change it.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
        // Makes the child meet the renderer check at the start of the test it runs. The rest of
        // the environment is inherited.
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        child.setProcessEnvironment(environment);
        // Puts error output into the same text, so a failure message below shows everything the
        // child said.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same executable with one test function named, so the child does not come
        // back here and start more children.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("gallowsIsDrawnByTheSoftwareRenderer")});
        // False if the child could not be started or takes longer than a minute.
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // An exit code of 0 alone would also fit a skipped test, so the pass line itself is
        // required. The match depends on the exact spacing of Qt Test's plain text output.
        QVERIFY2(output.contains("PASS   : BoardUiTest::gallowsIsDrawnByTheSoftwareRenderer()"), output.constData());
    }
};

// Creates the application object that windows need, then runs the private slots, with init() and
// cleanup() around each test and each data row. The moc file is included after it because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(BoardUiTest)
#include "tst_boardui.moc"

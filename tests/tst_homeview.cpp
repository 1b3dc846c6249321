#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "TestGame.h"
#include "store/PropertyStore.h"
#include "views/ScreenNames.h"
#include "views/home/quibbet_esHomeView.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
const char *const buttonNames[] = {"Spill", "To spillere", "Statistikk", "Egne kategorier", "Innstillinger"};

QRectF sceneRect(const QQuickItem *item)
{
    return item ? QRectF(item->mapToScene(QPointF(0, 0)), item->size()) : QRectF();
}

bool near(qreal a, qreal b)
{
    return qAbs(a - b) < 1e-6;
}
} // namespace

Q_DECLARE_METATYPE(QList<bool>)

// The home screen's layout for many windows, and the screen in the real window,
// offscreen, clicked like a player would.
class HomeViewTest : public QObject
{
    Q_OBJECT

    // Every item drawn under root, the popups' layer included.
    static QList<QQuickItem *> allItems(QQuickItem *root)
    {
        QList<QQuickItem *> items{root};
        for (qsizetype i = 0; i < items.size(); ++i)
            items.append(items.at(i)->childItems());
        return items;
    }

    QTemporaryDir dir;

    // The shown buttons stand where the screen's layout says.
    static void verifyButtonsStandWhereTheLayoutSays(TestGame &game)
    {
        const auto layout = game.navigator().currentScreen()->property("layout").value<HomeLayout>();
        for (int i = 0; i < HomeLayout::buttonCount; ++i)
            if (QQuickItem *button = game.findAccessible(QString::fromUtf8(buttonNames[i])))
                QCOMPARE(sceneRect(button), layout.buttons.at(i));
        QCOMPARE(sceneRect(game.findAccessible(QStringLiteral("Besøk oss"))), layout.social);
    }

private slots:
    void init() { TestGame::useTemporaryDataFolder(dir); }

    void socialPictureOpensTheMakersPageAndTheHomeScreenStays()
    {
        TestGame game;
        QVERIFY(game.start());
        QVERIFY(game.tap(QStringLiteral("Besøk oss")));
        QCOMPARE(game.browser.opened, QList<QUrl>({quibbet_esHomeView::socialPage}));
        QCOMPARE(game.browser.opened.first().scheme(), QStringLiteral("https"));
        QCOMPARE(game.navigator().stackNames(), QStringList({u"quibbet_esHomeView"_s}));
    }

    void buttonsOfScreensNotInTheGameAreHidden()
    {
        TestGame game;
        QVERIFY(game.start());
        const std::pair<const char *, const char *> buttons[] = {{"Spill", "chooseGame"},
                                                                 {"To spillere", "zweispielerView"},
                                                                 {"Statistikk", "StatistikView"},
                                                                 {"Egne kategorier", "editKategorien"},
                                                                 {"Innstillinger", "Einstellungen"}};
        for (const auto &[label, screen] : buttons) {
            const bool exists = game.navigator().hasScreen(QString::fromLatin1(screen));
            QCOMPARE(game.findAccessible(QString::fromUtf8(label)) != nullptr, exists);
        }
    }

    void eachButtonLeadsToItsScreenKeepingTheDepth_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("play") << "Spill"
                              << "chooseGame";
        QTest::newRow("two players") << "To spillere"
                                     << "zweispielerView";
        QTest::newRow("own categories") << "Egne kategorier"
                                        << "editKategorien";
        QTest::newRow("statistics") << "Statistikk"
                                    << "StatistikView";
        QTest::newRow("settings") << "Innstillinger"
                                  << "Einstellungen";
    }
    void eachButtonLeadsToItsScreenKeepingTheDepth()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        TestGame game;
        QVERIFY(game.start());
        QVERIFY(game.tap(button));
        QCOMPARE(game.navigator().stackNames(), QStringList({screen}));
        // And back home by its back button, at the same depth.
        QVERIFY(game.tap(QStringLiteral("Tilbake")));
        QCOMPARE(game.navigator().stackNames(), QStringList({u"quibbet_esHomeView"_s}));
    }

    void twoPlayerButtonStartsANewMatch()
    {
        TestGame game;
        QVERIFY(game.start());
        game.store().write(StoreKey::twoPlayerRounds, 5);
        game.store().write(StoreKey::twoPlayerWins1, 3);
        game.store().write(StoreKey::twoPlayerWins2, 2);
        game.store().write(StoreKey::twoPlayerTypist, 1);
        QVERIFY(game.tap(QStringLiteral("To spillere")));
        for (const QString &key : {StoreKey::twoPlayerRounds, StoreKey::twoPlayerWins1, StoreKey::twoPlayerWins2}) {
            QVERIFY(game.store().read(key).isNumber());
            QCOMPARE(game.store().read(key), StoreValue(qint64(0)));
        }
        QVERIFY(game.store().read(StoreKey::twoPlayerTypist).isNumber());
        QCOMPARE(game.store().read(StoreKey::twoPlayerTypist), StoreValue(qint64(2)));
        // The reset is not saved by itself.
        QVERIFY(!QFile::exists(game.store().filePath()));
    }

    // Two taps in one turn of the event loop: the first screen change wins, and the
    // button that lost changes nothing in the store.
    void aSecondQuickTapOnTwoPlayersResetsNothing()
    {
        TestGame game;
        QVERIFY(game.start());
        game.store().write(StoreKey::twoPlayerRounds, 5);
        game.store().write(StoreKey::twoPlayerWins1, 3);
        game.store().write(StoreKey::twoPlayerTypist, 1);
        // As the looks call them: a mouse click may already let the queued change run.
        auto *home = qobject_cast<quibbet_esHomeView *>(game.navigator().currentScreen());
        QVERIFY(home);
        home->button2_clickHandler();
        home->button6_clickHandler();
        QVERIFY(game.settle());
        QCOMPARE(game.navigator().stackNames(), QStringList({u"chooseGame"_s}));
        QCOMPARE(game.store().read(StoreKey::twoPlayerRounds), StoreValue(qint64(5)));
        QCOMPARE(game.store().read(StoreKey::twoPlayerWins1), StoreValue(qint64(3)));
        QCOMPARE(game.store().read(StoreKey::twoPlayerTypist), StoreValue(qint64(1)));
    }

    void turningTheDeviceRearrangesTheButtons()
    {
        TestGame game;
        QVERIFY(game.start({540, 960}));
        auto *home = game.navigator().currentScreen();
        QCOMPARE(home->property("layout").value<HomeLayout>().landscape, false);
        verifyButtonsStandWhereTheLayoutSays(game);
        const QRectF play = sceneRect(game.findAccessible(QStringLiteral("Spill")));
        const QRectF twoPlayers = sceneRect(game.findAccessible(QStringLiteral("To spillere")));
        QVERIFY(twoPlayers.top() > play.bottom()); // one below the other

        game.window()->resize(960, 540);
        QVERIFY(game.settle());
        QCOMPARE(home->property("layout").value<HomeLayout>().landscape, true);
        QCOMPARE(game.navigator().currentScreen(), home); // the same screen, not a new one
        verifyButtonsStandWhereTheLayoutSays(game);
        const QRectF playTurned = sceneRect(game.findAccessible(QStringLiteral("Spill")));
        const QRectF twoPlayersTurned = sceneRect(game.findAccessible(QStringLiteral("To spillere")));
        QVERIFY(twoPlayersTurned.left() > playTurned.right()); // side by side
        QCOMPARE(twoPlayersTurned.top(), playTurned.top());

        game.window()->resize(540, 960);
        QVERIFY(game.settle());
        QCOMPARE(home->property("layout").value<HomeLayout>().landscape, false);
        verifyButtonsStandWhereTheLayoutSays(game);
    }

    void layoutKeepsEverythingInsideCentredAndApart_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QList<bool>>("shown");
        const QList<bool> all(HomeLayout::buttonCount, true);
        const QList<bool> playOnly{true, false, false, false, false};
        const QList<bool> gaps{true, false, true, false, true};
        const QList<bool> today{true, true, false, false, false};
        const std::pair<const char *, QSizeF> sizes[] = {
            {"small phone", {360, 640}},        {"phone", {1080, 1920}},         {"tablet", {1200, 1600}},
            {"odd-width phone", {411, 891}},    {"landscape", {1920, 1080}},     {"landscape phone", {640, 360}},
            {"landscape tablet", {1600, 1200}}, {"short landscape", {800, 300}}, {"narrow and tall", {300, 1000}}};
        for (const auto &[name, size] : sizes)
            for (const auto &[which, buttons] : {std::pair{"all", all}, std::pair{"play only", playOnly},
                                                 std::pair{"every other", gaps}, std::pair{"two", today}})
                QTest::addRow("%s, %s", name, which) << size << buttons;
    }
    void layoutKeepsEverythingInsideCentredAndApart()
    {
        QFETCH(QSizeF, size);
        QFETCH(QList<bool>, shown);
        const ScreenMetrics metrics(size.width(), size.height(), 160);
        const HomeLayout l = HomeLayout::forScreen(metrics, shown);
        const bool landscape = size.width() > size.height();
        QCOMPARE(l.landscape, landscape);
        QCOMPARE(l.buttons.size(), HomeLayout::buttonCount);
        // The content is the window's height, or taller when it scrolls.
        QVERIFY(l.contentHeight >= size.height());
        const QRectF content(0, 0, size.width(), l.contentHeight);

        QList<QRectF> visible;
        for (int i = 0; i < HomeLayout::buttonCount; ++i) {
            if (!shown.at(i)) {
                QVERIFY2(l.buttons.at(i).isEmpty(), "a hidden button takes no room");
                continue;
            }
            QVERIFY(!l.buttons.at(i).isEmpty());
            visible.append(l.buttons.at(i));
        }
        // Title, buttons and picture each inside the content, centred across it (to
        // the half pixel that centring on whole pixels may take), in this order down.
        QRectF buttonBlock;
        for (const QRectF &button : visible)
            buttonBlock |= button;
        for (const QRectF &box : {l.titleArt, buttonBlock, l.social}) {
            QVERIFY(content.contains(box));
            QVERIFY2(qAbs(box.center().x() - size.width() / 2) <= 0.5 + 1e-9,
                     qPrintable(QString::number(box.center().x())));
        }
        QVERIFY(l.titleArt.bottom() < buttonBlock.top());
        QVERIFY(buttonBlock.bottom() < l.social.top());

        // The buttons do not overlap and stand in a column, or a row when turned, with equal gaps.
        for (qsizetype i = 1; i < visible.size(); ++i) {
            const QRectF &before = visible.at(i - 1), &button = visible.at(i);
            QCOMPARE(button.size(), before.size());
            if (landscape) {
                QVERIFY(button.left() > before.right());
                QCOMPARE(button.top(), before.top());
                QVERIFY(near(button.left() - before.right(), visible.at(1).left() - visible.at(0).right()));
            } else {
                QVERIFY(button.top() > before.bottom());
                QCOMPARE(button.left(), before.left());
                QVERIFY(near(button.top() - before.bottom(), visible.at(1).top() - visible.at(0).bottom()));
            }
        }

        // The design is held inside the window, so it all fits without scrolling, with
        // as much room above the column (its top padding apart) as below it.
        QCOMPARE(l.contentHeight, size.height());
        const qreal s = landscape ? qMin(size.width() / 1920, size.height() / 1080)
                                  : qMin(size.width() / 1080, size.height() / 1920);
        const qreal above = l.titleArt.top() - s * (landscape ? 40 : 110);
        const qreal below = l.contentHeight - l.social.bottom() - s * 60;
        QVERIFY2(near(above, below), qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
        QVERIFY(l.buttonFont > 0 && l.buttonPictureSize > 0);
        QVERIFY(l.buttonPictureSize < (landscape ? visible.first().width() : visible.first().height()));
    }

    // The upright 9:16 phone keeps its designed rectangles: a column of 1080 × 1920 units
    // centred in the window, one line to each label.
    void theUprightPhoneKeepsItsDesign_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("360x640") << QSizeF(360, 640);
        QTest::newRow("1080x1920") << QSizeF(1080, 1920);
    }
    void theUprightPhoneKeepsItsDesign()
    {
        QFETCH(QSizeF, size);
        const qreal s = size.width() / 1080;
        const HomeLayout l = HomeLayout::forScreen(ScreenMetrics(size.width(), size.height(), 160),
                                                   QList<bool>(HomeLayout::buttonCount, true));
        const auto near = [](const QRectF &a, const QRectF &b) {
            return qAbs(a.x() - b.x()) <= 0.5 && qAbs(a.y() - b.y()) < 1e-6 && qAbs(a.width() - b.width()) < 1e-6
                   && qAbs(a.height() - b.height()) < 1e-6;
        };
        // 13 units above the content and below it: (1920 - 1894) / 2.
        QVERIFY(near(l.titleArt, QRectF(60 * s, 123 * s, 960 * s, 384 * s)));
        for (int i = 0; i < HomeLayout::buttonCount; ++i)
            QVERIFY2(near(l.buttons.at(i), QRectF(160 * s, (597 + 210 * i) * s, 760 * s, 170 * s)),
                     qPrintable(QString::number(i)));
        QVERIFY(near(l.social, QRectF(465 * s, 1697 * s, 150 * s, 150 * s)));
        QCOMPARE(l.buttonPictureSize, 110 * s);
        QCOMPARE(l.buttonFont, 62 * s);
        QCOMPARE(l.buttonLabelLines, 1);
        QCOMPARE(l.contentHeight, size.height());
    }

    // Turned, each upright button gives its label two lines, so a long one breaks
    // between its words at the size of the others.
    void aTurnedRowGivesEveryLabelTwoLines()
    {
        const HomeLayout l = HomeLayout::forScreen(ScreenMetrics(640, 360, 160),
                                                   QList<bool>(HomeLayout::buttonCount, true));
        QCOMPARE(l.buttonLabelLines, 2);
        const QRectF button = l.buttons.first();
        // The picture, the gap the button puts under it and two lines of label fit inside.
        QVERIFY(l.buttonPictureSize * 1.25 + 2 * l.buttonFont * 1.3 <= button.height());
    }

    void fewerButtonsLeaveNoGapsAndTheSameColumnCentred()
    {
        const ScreenMetrics metrics(1080, 1920, 160);
        const HomeLayout all = HomeLayout::forScreen(metrics, QList<bool>(HomeLayout::buttonCount, true));
        const HomeLayout some = HomeLayout::forScreen(metrics, {true, false, false, false, true});
        // The shown buttons close up: the last one stands where the second stood.
        QCOMPARE(some.buttons.at(4).size(), all.buttons.at(1).size());
        QVERIFY(near(some.buttons.at(4).top() - some.buttons.at(0).bottom(),
                     all.buttons.at(1).top() - all.buttons.at(0).bottom()));
        // Less to show, so the content is centred lower.
        QVERIFY(some.titleArt.top() > all.titleArt.top());
    }

    void everyButtonsLabelStaysInsideIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("small phone turned") << QSize(640, 360);
        QTest::newRow("tablet") << QSize(1200, 1600);
        QTest::newRow("turned tablet") << QSize(1600, 1200);
        QTest::newRow("turned phone") << QSize(1920, 1080);
    }
    void everyButtonsLabelStaysInsideIt()
    {
        QFETCH(QSize, size);
        TestGame game;
        QVERIFY(game.start(size));
        int checked = 0;
        for (const char *label : {"Spill", "To spillere", "Statistikk", "Egne kategorier", "Innstillinger"}) {
            QQuickItem *button = game.findAccessible(QString::fromUtf8(label));
            if (!button)
                continue; // a screen not in the game yet
            // The label is drawn as a picture of its text, at the size it is drawn.
            const auto *text = button->findChild<QQuickItem *>(QStringLiteral("label"));
            QVERIFY2(text && text->isVisible() && text->width() > 0 && text->height() > 0, label);
            const QRectF drawn = text->mapRectToItem(button, QRectF(0, 0, text->width(), text->height()));
            QVERIFY2(drawn.left() >= 0 && drawn.right() <= button->width(), label);
            ++checked;
        }
        QVERIFY(checked >= 3);
    }

    void backKeyOnTheLastScreenClosesTheGame_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Esc") << Qt::Key_Escape << Qt::KeyboardModifiers();
        QTest::newRow("Android's back key") << Qt::Key_Back << Qt::KeyboardModifiers();
        QTest::newRow("Alt+Left") << Qt::Key_Left << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void backKeyOnTheLastScreenClosesTheGame()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TestGame game;
        QVERIFY(game.start());
        QSignalSpy quit(&game.navigator(), &ScreenNavigator::quitRequested);
        QTest::keyClick(game.window(), key, modifiers);
        QCOMPARE(quit.count(), 1);
    }

    // What the home screen tells of the store, each failure once: a damaged file kept aside
    // once a run, and failing saves until a save succeeds again.
    void storeNoticesAreToldOnce()
    {
        const QByteArray damaged("{ not a store");
        ScreenHarness h(true, QSizeF(1080, 1920), &damaged);
        h.registerScreen<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        const QString keptAt = h.store.damagedFileKeptAt();
        QVERIFY(!keptAt.isEmpty());

        auto *home = h.openAs<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        QVERIFY(home);
        QCOMPARE(home->noticeDialog()->text(), StoreNotices::freshStartNotice());
        QVERIFY(!home->noticeDialog()->text().contains(QFileInfo(keptAt).fileName())); // the path is in the log
        QSignalSpy changed(home->noticeDialog(), &ScreenNotice::textChanged);
        home->noticeDialog()->accept();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(home->noticeDialog()->text(), QString());

        // A home screen built again in the same run does not tell it again.
        h.navigator.pop();
        home = h.openAs<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        QCOMPARE(home->noticeDialog()->text(), QString());

        // A folder in the file's place: the saves fail, and the player is told once.
        QVERIFY(QDir().mkpath(h.store.filePath()));
        QSignalSpy changedAgain(home->noticeDialog(), &ScreenNotice::textChanged);
        QVERIFY(!h.store.save());
        QCOMPARE(changedAgain.count(), 1);
        QCOMPARE(home->noticeDialog()->text(), StoreNotices::saveFailureNotice());
        home->noticeDialog()->accept();
        QCOMPARE(home->noticeDialog()->text(), QString());
        QVERIFY(!h.store.save());
        QCOMPARE(home->noticeDialog()->text(), QString());

        // Once a save succeeds, a later failure is told again.
        QVERIFY(QDir().rmdir(h.store.filePath()));
        QVERIFY(h.store.save());
        QCOMPARE(home->noticeDialog()->text(), QString());
        QVERIFY(QFile::remove(h.store.filePath()));
        QVERIFY(QDir().mkpath(h.store.filePath()));
        QVERIFY(!h.store.save());
        QCOMPARE(home->noticeDialog()->text(), StoreNotices::saveFailureNotice());

        // The back key closes the notice first, and only then closes the game.
        QSignalSpy quit(&h.navigator, &ScreenNavigator::quitRequested);
        h.navigator.backKey();
        h.settle();
        QCOMPARE(home->noticeDialog()->text(), QString());
        QCOMPARE(quit.count(), 0);
        h.navigator.backKey();
        h.settle();
        QCOMPARE(quit.count(), 1);
    }

    // The notice says what happened: a damaged file replaced by a fresh one, one that could
    // not be read whole kept in a copy while play goes on from it, or one made by a newer
    // version played from without saving. In plain Norwegian, with no path in it.
    void theNoticeSaysWhatHappenedToTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("played"); // the game went on from the file's values
        QTest::newRow("damaged: a fresh start")
            << QByteArray("{ not a store")
            << "Lagringsfilen var skadet. Den er lagt til side, og spillet startet på nytt." << false;
        QTest::newRow("a counter of 42.5: replaced, a copy kept")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"gespielteRundenInsgesamt\":42.5,"
                          "\"aktuellerRekordTiere\":7}}")
            << "Noe av det som var lagret, kunne ikke leses og er erstattet. En kopi av filen slik den var, er tatt "
               "vare på."
            << true;
        QTest::newRow("a list holding a number: a copy kept")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":1,\"values\":{\"ownCategoryNames\":[\"Biler\",5],"
                          "\"aktuellerRekordTiere\":7}}")
            << "Noe av det som var lagret, kunne ikke leses og er erstattet. En kopi av filen slik den var, er tatt "
               "vare på."
            << true;
        QTest::newRow("made by a newer version")
            << QByteArray("{\"format\":\"quibbet-store\",\"version\":2,\"values\":{\"aktuellerRekordTiere\":7}}")
            << "Lagringsfilen er laget av en nyere versjon av Quibbet. Du kan spille videre, men ingenting blir "
               "lagret før spillet er oppdatert."
            << true;
    }
    void theNoticeSaysWhatHappenedToTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, notice);
        QFETCH(bool, played);
        ScreenHarness h(true, QSizeF(1080, 1920), &file);
        h.registerScreen<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        auto *home = h.openAs<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        QVERIFY(home);
        // The copy is made by the save that replaces what could not be read.
        h.store.raiseCounter(StoreKey::roundsPlayed);
        h.store.save();
        QCOMPARE(home->noticeDialog()->text(), notice);
        QVERIFY(!home->noticeDialog()->text().contains(u'/'));
        QCOMPARE(h.store.read(QStringLiteral("aktuellerRekordTiere")).positiveOrZero(), played ? 7 : 0);
        home->noticeDialog()->accept();
        QCOMPARE(home->noticeDialog()->text(), QString());
    }

    void aWholeStoreTellsNothing()
    {
        ScreenHarness h;
        h.registerScreen<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        auto *home = h.openAs<quibbet_esHomeView>(ScreenName::quibbet_esHomeView);
        QVERIFY(h.store.save());
        QCOMPARE(home->noticeDialog()->text(), QString());
    }

    // In the window: the notice over the home screen, read as text, closed by its OK.
    void keptAsideNoticeShowsOnTheHomeScreenUntilOk()
    {
        QVERIFY(QDir().mkpath(QFileInfo(PropertyStore::defaultFilePath()).path()));
        QFile file(PropertyStore::defaultFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not a store");
        file.close();
        TestGame game;
        QVERIFY(game.start({360, 640}));
        const QString keptAt = game.store().damagedFileKeptAt();
        QVERIFY(!keptAt.isEmpty());
        const QString text = StoreNotices::freshStartNotice();
        QVERIFY(game.findAccessible(text));
        // Its answer is a fingertip high and drawn as the main one.
        QQuickItem *ok = game.findAccessible(QStringLiteral("OK"));
        QVERIFY(ok && ok->height() >= 48 && ok->property("primary").toBool());
        QVERIFY(game.tap(QStringLiteral("OK")));
        QVERIFY(game.settle());
        QVERIFY(!game.findAccessible(text));
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    // The dialog takes the key (Qt's popups take Android's back key as they take Esc), so the
    // game is not closed beneath it.
    void backKeyClosesTheRatingDialogFirst()
    {
        TestGame game;
        QVERIFY(game.start());
        game.app().rating().showDialog();
        QVERIFY(game.settle());
        QVERIFY(game.findAccessible(QStringLiteral("Ikke nå")));
        QSignalSpy quit(&game.navigator(), &ScreenNavigator::quitRequested);
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QVERIFY(game.settle());
        QVERIFY(!game.app().rating().dialogVisible());
        QVERIFY(!game.findAccessible(QStringLiteral("Ikke nå")));
        QCOMPARE(quit.count(), 0);
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
    }

    // A dialog fits the hand in every shape: inside the window, sized from its shorter
    // side (a phone shows it alike upright and on its side) or on a tablet from the
    // body text of the screens behind it, answers a fingertip high,
    // the main one ("Ja") drawn as the main one, over a scrim that darkens the screen.
    void theRatingDialogFitsEveryShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("sameDialogAs"); // the same screen held the other way
        QTest::newRow("phone") << QSize(360, 640) << QSize(640, 360);
        QTest::newRow("tall phone") << QSize(360, 780) << QSize(780, 360);
        QTest::newRow("tablet") << QSize(2048, 1536) << QSize(1536, 2048);
        QTest::newRow("desktop") << QSize(1920, 1080) << QSize(1080, 1920);
    }
    void theRatingDialogFitsEveryShape()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, sameDialogAs);
        QList<QSizeF> dialogs;
        for (const QSize window : {size, sameDialogAs}) {
            TestGame game;
            QVERIFY(game.start(window));
            game.app().rating().showDialog();
            QVERIFY(game.settle());
            const QRectF shown(QPointF(0, 0), window);
            QRectF dialog;
            for (const QString &answer : {u"Ikke nå"_s, u"Nei"_s, u"Ja"_s}) {
                QQuickItem *button = game.findAccessible(answer);
                QVERIFY2(button, qPrintable(answer));
                const QRectF at(button->mapToScene(QPointF(0, 0)), button->size());
                QVERIFY2(at.height() >= 48 && at.width() >= 48, qPrintable(answer));
                QVERIFY(shown.contains(at));
                QCOMPARE(button->property("primary").toBool(), answer == QStringLiteral("Ja"));
                dialog = dialog.united(at);
            }
            // The dialog itself: the item a screen reader reads as one.
            QQuickItem *title = game.findAccessible(QStringLiteral("Din vurdering."));
            QVERIFY(title);
            QQuickItem *box = title->parentItem();
            while (box->parentItem() && box->parentItem()->size() != QSizeF(window))
                box = box->parentItem();
            const QRectF boxAt(box->mapToScene(QPointF(0, 0)), box->size());
            QVERIFY(shown.contains(boxAt));
            dialogs.append(QSizeF(boxAt.width(), game.findAccessible(QStringLiteral("Ja"))->height()));
            // The scrim: as large as the window, darker than what it covers and not lighter anywhere.
            const QColor background(0x00, 0x4D, 0x40);
            bool scrimFound = false;
            for (QQuickItem *item : allItems(game.window()->contentItem())) {
                const QColor colour = item->property("color").value<QColor>();
                if (!item->isVisible() || item->size() != QSizeF(window) || !colour.isValid() || colour.alpha() == 255
                    || colour.alpha() == 0)
                    continue;
                scrimFound = true;
                const qreal a = colour.alphaF();
                const auto blend = [a](qreal over, qreal under) { return over * a + under * (1 - a); };
                QVERIFY(blend(colour.redF(), background.redF()) <= background.redF());
                // Clearly darker: under 40 % of the screen's colour comes through, and
                // nothing light is laid over it (a grey veil would be).
                QVERIFY(blend(colour.greenF(), background.greenF()) < background.greenF() * 0.4);
                QVERIFY(blend(colour.blueF(), background.blueF()) < background.blueF() * 0.4);
                QVERIFY(colour.lightnessF() < 0.05);
            }
            QVERIFY(scrimFound);
        }
        // On a phone drawn in the same unit both ways: its answers as high; as wide as the
        // window lets it. A tablet's follows the body text of the screens behind it,
        // which is larger upright.
        if (std::min(size.width(), size.height()) <= 360)
            QCOMPARE(dialogs.at(0).height(), dialogs.at(1).height());
        else
            QVERIFY(dialogs.at(0).height() < dialogs.at(1).height());
        QVERIFY(dialogs.at(0).width() <= dialogs.at(1).width() || size.width() > size.height());
    }

    // A notice's second line in small print (a file's path) breaks only after a "/",
    // never inside a name or a time stamp.
    void aNoticesSmallPrintBreaksOnlyAfterASlash()
    {
        TestGame game;
        QVERIFY(game.start({360, 640}));
        QQuickItem *loader = nullptr;
        for (QQuickItem *item : allItems(game.window()->contentItem()))
            if (QByteArray(item->metaObject()->className()).startsWith("Notice_QMLTYPE"))
                loader = item;
        QVERIFY(loader);
        loader->setProperty("detail", QStringLiteral("/home/player-one/.local/share/quibbet/"
                                                     "quibbet.json.damaged-2026-12-25T10-20-30.123/x"));
        loader->setProperty("text", QStringLiteral("Noe gikk galt."));
        QVERIFY(game.settle());
        QVERIFY(loader->property("item").value<QObject *>());
        QQuickItem *detail = TestGame::findNamed(game.window()->contentItem(), QStringLiteral("noticeDetail"));
        QVERIFY(detail && detail->isVisible());
        const QString shown = detail->property("text").toString();
        QCOMPARE(QString(shown).remove(QChar(0x2060)).remove(QChar(0x200B)), loader->property("detail").toString());
        // Laid out as the label lays it out, at its width and in its font, and narrower.
        for (const qreal width : {detail->width(), detail->width() * 0.6}) {
            QTextLayout layout(shown, detail->property("font").value<QFont>());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QStringList lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines.append(shown.mid(line.textStart(), line.textLength()));
            }
            layout.endLayout();
            QVERIFY(lines.size() > 1);
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                QVERIFY2(lines.at(i).endsWith(QStringLiteral("/\u200B")), qPrintable(lines.at(i)));
        }
        QVERIFY(game.tap(QStringLiteral("OK")));
    }
};

QTEST_MAIN(HomeViewTest)
#include "tst_homeview.moc"

#include "GameKeyNames.h"
#include "PlayerSteps.h"
#include "TestGame.h"
#include "views/ScreenNames.h"
#include "views/board/GameBoard.h"
#include "views/play/ListGameScreen.h"

#include <QAccessible>
#include <QColor>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {
// The animals the tests play, in list order; a draw of i / count deals word i.
const QStringList animals{u"hund"_s, QStringLiteral("ål"), QStringLiteral("ærfugl"), u"sommerfugl"_s, u"katt"_s};
constexpr int hund = 0;
constexpr int aal = 1;
constexpr int aerfugl = 2;
constexpr int sommerfugl = 3;

// Letters in none of "hund" and "ål": ten of them lose either word.
const QStringList tenWrongLetters{u"B"_s, u"C"_s, u"E"_s, u"F"_s, u"G"_s, u"I"_s, u"J"_s, u"K"_s, u"M"_s, u"O"_s};

QRectF sceneRect(const QQuickItem *item)
{
    return item ? QRectF(item->mapToScene(QPointF(0, 0)), item->size()) : QRectF();
}
} // namespace

// Whole rounds in the real game window, offscreen: a category opened through the
// chooser, its words played by tapping the keys where they stand on screen or by
// typing, with the board, the store, the sounds and the hand-over checked as a
// player (and a screen reader) meets them.
class RoundUiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TestGame> game;

    QQuickItem *named(const QString &objectName) const { return game->findNamed(objectName); }
    ListGameScreen *screen() const { return qobject_cast<ListGameScreen *>(game->navigator().currentScreen()); }
    GameBoard *board() const { return screen() ? &screen()->gameBoard() : nullptr; }
    qint64 counter(const QString &key) const { return game->store().read(key).positiveOrZero(); }

    // The eleven slots as a player sees them: a shown slot by its text (a blank
    // where it holds none), a hidden one as "_".
    QString slotsSeen() const
    {
        QString seen;
        for (int n = 1; n <= GameBoard::slotCount; ++n) {
            const QQuickItem *slot = named(QStringLiteral("wort%1").arg(n));
            if (!slot)
                return QStringLiteral("no slot wort%1").arg(n);
            const QString text = slot->property("text").toString();
            seen += !slot->isVisible() ? QStringLiteral("_") : text.isEmpty() ? QStringLiteral(" ") : text;
        }
        return seen;
    }
    QStringList keysOnScreen() const
    {
        QStringList shown;
        for (const QString &letter : GameBoard::letters())
            if (game->findAccessible(letter))
                shown.append(letter);
        return shown;
    }
    bool gallowsOnScreen() const
    {
        const QQuickItem *gallows = named(QStringLiteral("morvelAni"));
        return gallows && gallows->isVisible();
    }
    static QString wrongCount(int mistakes) { return QStringLiteral("%1 av 10 feil").arg(mistakes); }

    // The next deal takes this word of the list.
    void dealNext(int index) { game->random.upcoming.push_back(double(index) / double(animals.size())); }

    bool focusInBoard() const
    {
        for (const QQuickItem *item = game->window()->activeFocusItem(); item; item = item->parentItem())
            if (QByteArray(item->metaObject()->className()).startsWith("GameBoard"))
                return true;
        return false;
    }

    void openAnimals(QSize size = {540, 960})
    {
        QVERIFY(game->start(size));
        // The home screen has seeded the store; the animals are this test's own.
        game->store().write(StoreKey::wordList(QStringLiteral("Tiere")), makeTextList(animals));
        QVERIFY(game->tap(QStringLiteral("Spill")));
        QVERIFY(game->tap(QStringLiteral("Dyr")));
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        QVERIFY(board());
        // The board takes the keyboard's focus (on its first key), so typed letters reach it.
        QTRY_VERIFY(focusInBoard());
    }

    // Taps the key where it stands, after checking that it stands where the layout
    // puts it; the key is gone then, unless its letter ended the word.
    void press(const QString &letter, bool endsWord = false)
    {
        QQuickItem *key = game->findAccessible(letter);
        QVERIFY2(key, qPrintable(letter + QStringLiteral(" is not on screen")));
        const qsizetype index = GameBoard::letters().indexOf(letter);
        QCOMPARE(sceneRect(key), screen()->layout().keys.at(index));
        QVERIFY(game->tap(letter));
        if (!endsWord)
            QVERIFY2(!game->findAccessible(letter), qPrintable(letter + QStringLiteral(" stayed on screen")));
    }

    // The gallows has played the stage of this many wrong letters and holds its last frame.
    void checkGallowsHolds(int mistakes)
    {
        game->scheduler.advance(1s);
        const GallowsClip &clip = *board()->gallows();
        QVERIFY(!clip.playing());
        QCOMPARE(clip.frame(), mistakes == 0 ? GallowsClip::stillFrame : GallowsClip::segmentEnd(mistakes));
        QVERIFY(gallowsOnScreen());
        QVERIFY(game->findAccessible(wrongCount(mistakes)));
    }

    // A touchscreen, as a phone has: fingers that land and lift one by one. Qt keeps
    // the devices it knows until they are deleted.
    std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};
    QPointF keyCentre(const QString &letter) const
    {
        return screen()->layout().keys.at(GameBoard::letters().indexOf(letter)).center();
    }
    QTest::QTouchEventSequence fingers() { return QTest::touchEvent(game->window(), touchscreen.get()); }
    int mistakes() const { return board()->gallowsStage(); }

private slots:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        TestGame::useTemporaryDataFolder(dir);
        game = std::make_unique<TestGame>();
    }
    void cleanup() { game.reset(); }

    void boardIsNamedForScreenReaders()
    {
        dealNext(hund);
        openAnimals();
        const auto check = [this](const QString &name, QAccessible::Role role) {
            QQuickItem *item = game->findAccessible(name);
            QVERIFY2(item, qPrintable(name));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
            QVERIFY(iface);
            QCOMPARE(iface->role(), role);
        };
        for (const QString &letter : GameBoard::letters())
            check(letter, QAccessible::Button);
        check(QStringLiteral("Tilbake"), QAccessible::Button);
        for (const QString &name :
             {u"Dyr"_s, u"Rund: 0"_s, u"Record: 0"_s, u"strek strek strek strek"_s, u"0 av 10 feil"_s})
            check(name, QAccessible::StaticText);

        // A screen reader's press acts like a tap.
        QAccessibleInterface *key = QAccessible::queryAccessibleInterface(game->findAccessible(QStringLiteral("U")));
        QVERIFY(key && key->actionInterface());
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(game->settle());
        QVERIFY(!game->findAccessible(QStringLiteral("U")));
        QVERIFY(game->findAccessible(QStringLiteral("strek U strek strek")));
    }

    void roundPlayedByTappingKeysSolvesAWordThenLosesOneAndHandsOverAfterTheReveal_data()
    {
        QTest::addColumn<QString>("soundAn");
        QTest::addColumn<QList<GameSound>>("sounds");
        QTest::newRow("sound on") << "ja" << QList<GameSound>{GameSound::Win, GameSound::Lose};
        QTest::newRow("sound off") << "nein" << QList<GameSound>{};
        QTest::newRow("sound setting in another case") << "Ja" << QList<GameSound>{};
    }
    void roundPlayedByTappingKeysSolvesAWordThenLosesOneAndHandsOverAfterTheReveal()
    {
        QFETCH(QString, soundAn);
        QFETCH(QList<GameSound>, sounds);
        dealNext(hund);
        dealNext(aal);
        openAnimals();
        game->store().write(StoreKey::soundOn, soundAn);
        const qint64 played = counter(StoreKey::roundsPlayed);
        const qint64 won = counter(StoreKey::roundsWon);
        const qint64 lost = counter(StoreKey::roundsLost);

        // A fresh screen: an empty row of four, every key, and no gallows yet.
        QCOMPARE(slotsSeen(), QStringLiteral("___________"));
        QCOMPARE(keysOnScreen(), GameBoard::letters());
        QVERIFY(game->findAccessible(QStringLiteral("strek strek strek strek")));
        QVERIFY(!gallowsOnScreen());
        QVERIFY(game->findAccessible(wrongCount(0)));

        // A tap between two keys presses neither.
        const QRectF a = screen()->layout().keys.at(0);
        const QRectF b = screen()->layout().keys.at(1);
        QTest::mouseClick(game->window(), Qt::LeftButton, {},
                          QPointF((a.right() + b.left()) / 2, a.center().y()).toPoint());
        QVERIFY(game->settle());
        QCOMPARE(keysOnScreen(), GameBoard::letters());

        press(QStringLiteral("H"));
        QCOMPARE(slotsSeen(), QStringLiteral("H__________"));
        QVERIFY(game->findAccessible(QStringLiteral("H strek strek strek")));
        QVERIFY(!gallowsOnScreen()); // a found letter draws nothing

        press(QStringLiteral("E"));
        QCOMPARE(slotsSeen(), QStringLiteral("H__________"));
        checkGallowsHolds(1);

        press(QStringLiteral("D"));
        QCOMPARE(slotsSeen(), QStringLiteral("H__d_______"));
        QVERIFY(game->findAccessible(QStringLiteral("H strek strek D")));
        press(QStringLiteral("U"));
        QCOMPARE(slotsSeen(), QStringLiteral("Hu_d_______"));
        QCOMPARE(keysOnScreen().size(), GameBoard::keyCount - 4);
        QCOMPARE(game->sounds.played, QList<GameSound>{});

        // The last letter solves the word: a fresh row of two, every key back, the bare hill held.
        press(QStringLiteral("N"), true);
        QCOMPARE(game->sounds.played, sounds.mid(0, 1));
        QCOMPARE(slotsSeen(), QStringLiteral("___________"));
        QVERIFY(game->findAccessible(QStringLiteral("strek strek")));
        QCOMPARE(keysOnScreen(), GameBoard::letters());
        QVERIFY(game->findAccessible(QStringLiteral("Rund: 1")));
        QVERIFY(game->findAccessible(QStringLiteral("Record: 0"))); // the record read when the screen opened
        QCOMPARE(board()->gallows()->frame(), GallowsClip::stillFrame);
        checkGallowsHolds(0);
        QCOMPARE(counter(StoreKey::roundsWon), won + 1);
        QCOMPARE(counter(StoreKey::roundsPlayed), played + 1);
        QCOMPARE(counter(StoreKey::record(QStringLiteral("Tiere"))), 1);

        // Ten letters that "ål" lacks: the gallows grows stage by stage.
        for (int i = 0; i < tenWrongLetters.size() - 1; ++i) {
            press(tenWrongLetters.at(i));
            QCOMPARE(slotsSeen(), QStringLiteral("___________"));
            checkGallowsHolds(i + 1);
        }
        QCOMPARE(counter(StoreKey::roundsLost), lost);
        press(tenWrongLetters.last(), true);
        game->scheduler.advance(1s);
        QCOMPARE(board()->gallows()->frame(), GallowsClip::segmentEnd(10));
        QVERIFY(game->findAccessible(wrongCount(10)));

        // The reveal: no key, the whole word in the case it was dealt, wort11 empty.
        QCOMPARE(keysOnScreen(), QStringList());
        QCOMPARE(slotsSeen(), QStringLiteral("ål         "));
        QCOMPARE(named(QStringLiteral("wort11"))->property("text").toString(), QString());
        QVERIFY(game->findAccessible(QStringLiteral("Å L")));
        // Letters the player did not find stand out from found ones.
        QVERIFY(named(QStringLiteral("wort1"))->property("color").value<QColor>() != QColor(Qt::white));
        QCOMPARE(game->sounds.played, sounds);
        QCOMPARE(counter(StoreKey::roundsLost), lost + 1);
        QCOMPARE(counter(StoreKey::roundsPlayed), played + 1);
        // A letter typed in the reveal counts for nothing.
        game->type(QStringLiteral("l"));
        QVERIFY(game->settle());
        QCOMPARE(slotsSeen(), QStringLiteral("ål         "));

        // The hand-over comes 2500 ms after the tenth wrong letter, and not a millisecond sooner
        // (1000 ms of them went by above).
        game->scheduler.advance(1499ms);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        game->scheduler.advance(1ms);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::VerlorenView}));
        const QVariantList result = game->navigator().currentScreen()->dataValue().toList();
        QCOMPARE(result.size(), 3);
        QCOMPARE(result.at(0).toLongLong(), game->scheduler.now().count() / 1000);
        QCOMPARE(result.at(1).toInt(), 1);
        QCOMPARE(result.at(2).toString(), StoreKey::record(QStringLiteral("Tiere")));
        QVERIFY(game->findAccessible(QStringLiteral("Spill vunnet: \n1")));
        QCOMPARE(game->sounds.played, sounds);
        QVERIFY(PlayerSteps::playedIsWonPlusLost(game->store()));
    }

    void wordPlayedOnAHardwareKeyboardThenEscLeavesForTheChooser()
    {
        dealNext(aerfugl);
        dealNext(hund);
        openAnimals();
        const qint64 lost = counter(StoreKey::roundsLost);
        const qint64 won = counter(StoreKey::roundsWon);

        // Letters of the word in either case, the Norwegian ones included.
        game->type(QStringLiteral("Æ"));
        QCOMPARE(slotsSeen(), QStringLiteral("Æ__________"));
        game->type(QStringLiteral("rF"));
        QCOMPARE(slotsSeen(), QStringLiteral("Ærf________"));
        QVERIFY(!game->findAccessible(QStringLiteral("Æ")));
        QVERIFY(!gallowsOnScreen());

        // Letters the word lacks, in either case, grow the gallows.
        game->type(QStringLiteral("ø"));
        game->type(QStringLiteral("Å"));
        QVERIFY(game->settle());
        QCOMPARE(keysOnScreen().size(), GameBoard::keyCount - 5);
        checkGallowsHolds(2);

        // Keys no longer shown, other characters, and shortcuts do nothing.
        // (Enter and Space press the key that has the focus, as on every control.)
        game->type(QStringLiteral("æØårf1-.,?"));
        QTest::keyClick(game->window(), Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(game->window(), Qt::Key_Tab);
        QVERIFY(game->settle());
        QCOMPARE(slotsSeen(), QStringLiteral("Ærf________"));
        QCOMPARE(keysOnScreen().size(), GameBoard::keyCount - 5);
        checkGallowsHolds(2);

        // QTest's own key clicks send the letters as a keyboard would, too.
        QTest::keyClick(game->window(), Qt::Key_U);
        QTest::keyClick(game->window(), Qt::Key_G, Qt::ShiftModifier);
        QCOMPARE(slotsSeen(), QStringLiteral("Ærfug______"));
        game->type(QStringLiteral("L"));
        QVERIFY(game->settle());
        QCOMPARE(counter(StoreKey::roundsWon), won + 1);
        QVERIFY(game->findAccessible(QStringLiteral("Rund: 1")));
        QVERIFY(game->findAccessible(QStringLiteral("strek strek strek strek")));
        QCOMPARE(keysOnScreen(), GameBoard::letters());
        checkGallowsHolds(0);

        // Esc is the back key: the word in play counts as lost and the chooser comes back.
        game->type(QStringLiteral("h"));
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        QCOMPARE(counter(StoreKey::roundsLost), lost + 1);
        // The game screen is replaced by a chooser of its own, above the one that opened it.
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
        QVERIFY(!game->findAccessible(QStringLiteral("H")));
        QVERIFY(game->findAccessible(QStringLiteral("Dyr")));
        QVERIFY(game->findAccessible(QStringLiteral("Land")));
        // A second Esc on the chooser is the chooser's, and counts nothing more.
        QTest::keyClick(game->window(), Qt::Key_Escape);
        QVERIFY(game->settle());
        QCOMPARE(counter(StoreKey::roundsLost), lost + 1);
        QVERIFY(PlayerSteps::playedIsWonPlusLost(game->store()));
    }

    void keyboardAndLongestWordFitTheSmallestPhone()
    {
        dealNext(sommerfugl);
        openAnimals({360, 640});
        const QRectF window(QPointF(0, 0), game->window()->size());
        QList<QRectF> keys;
        for (const QString &letter : GameBoard::letters()) {
            const QRectF key = sceneRect(game->findAccessible(letter));
            QVERIFY2(window.contains(key), qPrintable(letter));
            keys.append(key);
        }
        for (qsizetype i = 0; i < keys.size(); ++i)
            for (qsizetype j = i + 1; j < keys.size(); ++j)
                QVERIFY2(!keys.at(i).intersects(keys.at(j)),
                         qPrintable(GameBoard::letters().at(i) + QStringLiteral(" overlaps ")
                                    + GameBoard::letters().at(j)));
        const QRectF keyboard = keys.first().united(keys.last()).united(keys.at(5));
        // The ten letters and their dashes stand on screen, clear of the keyboard.
        for (int n = 1; n <= 10; ++n) {
            for (const QString &name : {QStringLiteral("wort%1"), QStringLiteral("dash%1")}) {
                const QRectF rect = sceneRect(named(name.arg(n)));
                QVERIFY2(window.contains(rect) && !rect.intersects(keyboard), qPrintable(name.arg(n)));
            }
        }
        for (const QString &name : {u"Tilbake"_s, u"Dyr"_s, u"Rund: 0"_s, u"Record: 0"_s}) {
            const QRectF rect = sceneRect(game->findAccessible(name));
            QVERIFY2(window.contains(rect) && !rect.intersects(keyboard), qPrintable(name));
        }
    }

    // Two thumbs type as on a phone's keyboard: the second lands while the first is
    // still down, on another key, and both count, in the order they lift; each key
    // goes the moment its finger lifts.
    void twoThumbsOnTwoKeysBothCountInTheOrderTheyLift()
    {
        dealNext(hund);
        openAnimals({640, 360});
        const QPointF h = keyCentre(QStringLiteral("H"));
        const QPointF b = keyCentre(QStringLiteral("B"));
        fingers().press(0, h.toPoint());
        fingers().stationary(0).press(1, b.toPoint());
        QVERIFY(game->findAccessible(QStringLiteral("H")) && game->findAccessible(QStringLiteral("B")));
        fingers().stationary(0).release(1, b.toPoint());
        QVERIFY(!game->findAccessible(QStringLiteral("B")));
        QVERIFY(game->findAccessible(QStringLiteral("H")));
        QCOMPARE(mistakes(), 1);
        QCOMPARE(slotsSeen(), QStringLiteral("___________"));
        fingers().release(0, h.toPoint());
        QVERIFY(!game->findAccessible(QStringLiteral("H")));
        QCOMPARE(slotsSeen(), QStringLiteral("H__________"));
        QCOMPARE(mistakes(), 1);
    }

    // A finger that slides off a key before it lifts presses nothing: not the key it
    // landed on, and not the one it lifts over.
    void aFingerThatSlidesOffPressesNothing_data()
    {
        QTest::addColumn<QString>("liftsOver");
        QTest::newRow("onto another key") << QStringLiteral("J");
        QTest::newRow("off the keyboard") << QString();
    }
    void aFingerThatSlidesOffPressesNothing()
    {
        QFETCH(QString, liftsOver);
        dealNext(hund);
        openAnimals();
        const QPointF h = keyCentre(QStringLiteral("H"));
        const QPointF end = liftsOver.isEmpty() ? screen()->layout().gallows.center() : keyCentre(liftsOver);
        fingers().press(0, h.toPoint());
        for (int step = 1; step <= 8; ++step)
            fingers().move(0, (h + (end - h) * step / 8).toPoint());
        fingers().release(0, end.toPoint());
        QVERIFY(game->findAccessible(QStringLiteral("H")));
        if (!liftsOver.isEmpty())
            QVERIFY(game->findAccessible(liftsOver));
        QCOMPARE(mistakes(), 0);
        QCOMPARE(slotsSeen(), QStringLiteral("___________"));
        // Nor does it leave the key stuck: the next tap on it counts.
        fingers().press(1, h.toPoint());
        fingers().release(1, h.toPoint());
        QVERIFY(!game->findAccessible(QStringLiteral("H")));
        QCOMPARE(slotsSeen(), QStringLiteral("H__________"));
    }

    // A tap hides its key at once, so a quick second tap where it stood counts for
    // nothing, whether by the same finger or by another that was already down there.
    void aTapWhereAKeyWasJustHiddenCountsForNothing()
    {
        dealNext(hund);
        openAnimals();
        const QPoint b = keyCentre(QStringLiteral("B")).toPoint();
        fingers().press(0, b);
        fingers().release(0, b);
        QVERIFY(!game->findAccessible(QStringLiteral("B")));
        fingers().press(0, b);
        fingers().release(0, b);
        QCOMPARE(mistakes(), 1);
        QVERIFY(game->findAccessible(QStringLiteral("1 av 10 feil")));
        // The mouse still clicks the keys as before.
        QVERIFY(game->tap(QStringLiteral("C")));
        QCOMPARE(mistakes(), 2);
    }

    // The picture buttons take touches alike: the back button, slid off, does not go
    // back, and tapped anywhere in its fingertip-sized area, does.
    void theBackButtonTakesItsOwnTouch()
    {
        dealNext(hund);
        openAnimals({640, 360});
        const QRectF area = screen()->layout().backTouchArea;
        QVERIFY(area.width() >= 48 && area.height() >= 48);
        const QPoint start = area.center().toPoint();
        const QPoint away = screen()->layout().gallows.center().toPoint();
        fingers().press(0, start);
        fingers().move(0, (start + away) / 2);
        fingers().move(0, away);
        fingers().release(0, away);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::gameView}));
        // Beside the picture, still within the fingertip.
        const QPoint corner = (area.bottomRight() - QPointF(2, 2)).toPoint();
        QVERIFY(!screen()->layout().backButton.contains(corner));
        fingers().press(0, corner);
        fingers().release(0, corner);
        QVERIFY(game->settle());
        QCOMPARE(game->navigator().stackNames(), QStringList({ScreenName::chooseGame, ScreenName::chooseGame}));
    }
};

QTEST_MAIN(RoundUiTest)
#include "tst_round_ui.moc"

/*
 * Checks the sound switch at two levels: the settings screen alone in a harness, and the whole
 * game in a window, met by taps, keys and a screen reader's actions. A tap changes the stored text
 * at once, while the picture follows as a clip on a scheduler that the tests move forward by hand.
 * A check of the value can therefore follow the tap directly, but a check of the end frame needs
 * time to pass first. Writing is not saving: the file changes only at a save point, and the last
 * test compares the two.
 */
#include "GameKeyNames.h"
#include "ScreenHarness.h"
#include "StoreContents.h"
#include "TestGame.h"
#include "views/ScreenNames.h"
#include "views/settings/Einstellungen.h"
#include "views/settings/SoundSwitchClip.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {
// Long enough for the switch to go from one end to the other.
constexpr auto wholeSlide = 1s;

// Reads the saved copy and not the live store, so a value that has been written but not saved does
// not show up here.
QString onDisk(PropertyStore &live)
{
    return storeOnDisk(live).read(StoreKey::soundOn).text();
}
} // namespace

// The settings screen: the sound switch shows what the store holds and a tap turns
// it, with the frames between played on the game's clock; the value is written at
// once and saved with the store's next save.
class EinstellungenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<ScreenHarness> h;

    // The value is written before the screen opens, so the switch is built from it and has no
    // change to slide through.
    Einstellungen *openSettings(const StoreValue &stored)
    {
        h->store.write(StoreKey::soundOn, stored);
        return h->openAs<Einstellungen>(ScreenName::Einstellungen);
    }

    // What a screen reader says of the switch: checked or not, nothing else in its words.
    static QString spokenState(QQuickItem *item)
    {
        // The words in brackets are results that match neither "på" nor "av", so a failed
        // comparison says what kind of item was met.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface)
            return QStringLiteral("(not accessible)");
        // A description would be read out beside the state, and the two could disagree. The
        // checked flag has to be the only source.
        if (!iface->state().checkable || !iface->text(QAccessible::Description).isEmpty())
            return QStringLiteral("(not a plain switch)");
        return iface->state().checked ? QStringLiteral("på") : QStringLiteral("av");
    }

private slots:
    void init()
    {
        // Set ahead of every test, so that a game started in it keeps its data in the temporary
        // folder and not in the player's.
        TestGame::useTemporaryDataFolder(dir);
        h = std::make_unique<ScreenHarness>();
        h->registerScreen<Einstellungen>(ScreenName::Einstellungen);
        // Going back leads to the home screen, and a probe is enough to see it on the stack.
        h->registerProbes({ScreenName::quibbet_esHomeView});
    }
    void cleanup() { h.reset(); }

    void switchShowsWhatTheStoreHoldsAndEachTapTurnsIt_data()
    {
        // Only the exact text "ja" counts as on. Whatever else is stored shows as off, so the
        // first tap writes "ja" and the second "nein".
        QTest::addColumn<StoreValue>("stored");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("afterOneTap");
        QTest::addColumn<QString>("afterTwoTaps");
        QTest::newRow("ja, as at first start") << StoreValue("ja") << true << "nein"
                                               << "ja";
        QTest::newRow("nein") << StoreValue("nein") << false << "ja"
                              << "nein";
        // An absent value is not taken for the seeded "ja": without the seed the switch stands at
        // off.
        QTest::newRow("absent") << StoreValue() << false << "ja"
                                << "nein";
        QTest::newRow("empty text") << StoreValue("") << false << "ja"
                                    << "nein";
        // The comparison neither ignores case nor trims, as the row with a blank shows as well.
        QTest::newRow("another case") << StoreValue("Ja") << false << "ja"
                                      << "nein";
        QTest::newRow("another word") << StoreValue("yes") << false << "ja"
                                      << "nein";
        QTest::newRow("with a blank") << StoreValue("ja ") << false << "ja"
                                      << "nein";
        QTest::newRow("a number") << StoreValue(1) << false << "ja"
                                  << "nein";
        // The list contains "ja", but only a text can turn the sound on.
        QTest::newRow("a list") << StoreValue(makeTextList({u"ja"_s})) << false << u"ja"_s << "nein";
    }
    void switchShowsWhatTheStoreHoldsAndEachTapTurnsIt()
    {
        QFETCH(StoreValue, stored);
        QFETCH(bool, on);
        QFETCH(QString, afterOneTap);
        QFETCH(QString, afterTwoTaps);
        Einstellungen *view = openSettings(stored);
        QVERIFY(view);
        // State and caption are compared at once, and only then does the clock move on by a whole
        // slide for the frame. Calling this also ends a slide that a tap has started.
        const auto checkShows = [&](bool shownOn) {
            QCOMPARE(view->soundOn(), shownOn);
            QCOMPARE(view->soundState(), shownOn ? QStringLiteral("på") : QStringLiteral("av"));
            QCOMPARE(view->caption(), shownOn ? QStringLiteral("Lyd på") : QStringLiteral("Lyd av"));
            h->scheduler.advance(wholeSlide);
            QVERIFY(!view->soundAnAus()->playing());
            QCOMPARE(view->soundAnAus()->frame(), shownOn ? SoundSwitchClip::onFrame : SoundSwitchClip::offFrame);
        };
        // Shown at once, without a slide.
        QVERIFY(!view->soundAnAus()->playing());
        // Has to come before checkShows(), which moves the clock and would hide a slide played on
        // opening.
        QCOMPARE(view->soundAnAus()->frame(), on ? SoundSwitchClip::onFrame : SoundSwitchClip::offFrame);
        checkShows(on);
        QCOMPARE(h->store.read(StoreKey::soundOn), stored); // showing writes nothing

        view->soundAnAus_clickHandler();
        // The tap stores a text whatever was there before, so a number or a list is replaced and
        // not kept in its own type.
        QVERIFY(h->store.read(StoreKey::soundOn).isText());
        QCOMPARE(h->store.read(StoreKey::soundOn).text(), afterOneTap);
        // The expected picture follows from the expected text, so the switch and the store cannot
        // disagree unnoticed.
        checkShows(afterOneTap == StoreKey::soundOnValue);

        view->soundAnAus_clickHandler();
        QCOMPARE(h->store.read(StoreKey::soundOn).text(), afterTwoTaps);
        checkShows(afterTwoTaps == StoreKey::soundOnValue);
        // Written, not saved: the store's next save takes it along.
        QVERIFY(!QFile::exists(h->store.filePath()));
    }

    void aTapPlaysEveryFrameBetweenTheEnds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The off frame has the higher number, so turning the sound off counts upwards and turning
        // it on counts downwards.
        QTest::newRow("on to off") << "ja" << SoundSwitchClip::onFrame << SoundSwitchClip::offFrame;
        QTest::newRow("off to on") << "nein" << SoundSwitchClip::offFrame << SoundSwitchClip::onFrame;
    }
    void aTapPlaysEveryFrameBetweenTheEnds()
    {
        QFETCH(QString, stored);
        QFETCH(int, from);
        QFETCH(int, to);
        Einstellungen *view = openSettings(stored);
        QVERIFY(view);
        const SoundSwitchClip &clip = *view->soundAnAus();
        view->soundAnAus_clickHandler();
        // No time has passed since the tap: the clip is running but has not moved yet.
        QVERIFY(clip.playing());
        QCOMPARE(clip.frame(), from); // the slide starts where the switch stood
        const int direction = to > from ? 1 : -1;
        // Begins with the frame shown at the tap, since the loop adds only frames that differ from
        // the last one.
        QList<int> seen{clip.frame()};
        qreal lastOffness = clip.offness();
        // The limit ends the loop if the clip keeps changing frames without reaching its end. The
        // comparison below then fails instead of the test running on.
        while (clip.playing() && seen.size() < 100) {
            h->scheduler.advance(SoundSwitchClip::tickInterval);
            // The position moves in steps finer than a frame, so several ticks may show the same
            // frame. It is noted once.
            if (clip.frame() != seen.last())
                seen.append(clip.frame());
            // Equal values are allowed, but a step against the direction would be seen as a jerk
            // in the slide.
            QVERIFY(direction > 0 ? clip.offness() >= lastOffness : clip.offness() <= lastOffness);
            lastOffness = clip.offness();
        }
        QList<int> everyFrame;
        // Stops one past the end, so that the end frame is included both ways. From 1 to 3 it
        // would stop at 4 and give 1, 2, 3; from 3 to 1 it would stop at 0 and give 3, 2, 1.
        for (int frame = from; frame != to + direction; frame += direction)
            everyFrame.append(frame);
        QCOMPARE(seen, everyFrame);
        QCOMPARE(clip.offness(), to == SoundSwitchClip::offFrame ? 1.0 : 0.0);
        // From one end to the other in a quarter of a second, and then it holds.
        QVERIFY(h->scheduler.now() <= 300ms);
        // A clip at rest leaves no timer running on the game's clock.
        QCOMPARE(h->scheduler.activeCount(), 0);
    }

    void aSecondTapWhileItSlidesTurnsItBackFromWhereItIs()
    {
        Einstellungen *view = openSettings("ja");
        QVERIFY(view);
        const SoundSwitchClip &clip = *view->soundAnAus();
        view->soundAnAus_clickHandler();
        h->scheduler.advance(SoundSwitchClip::tickInterval * 6);
        const qreal midway = clip.position();
        // Makes sure that six ticks end between the two frames. At either end the second tap would
        // be an ordinary slide and prove nothing about turning back.
        QVERIFY(midway > SoundSwitchClip::onFrame && midway < SoundSwitchClip::offFrame);
        view->soundAnAus_clickHandler();
        // The second tap counts although the first slide is not over: the store is back at "ja"
        // before the picture is.
        QCOMPARE(h->store.read(StoreKey::soundOn).text(), StoreKey::soundOnValue);
        QVERIFY(view->soundOn());
        h->scheduler.advance(SoundSwitchClip::tickInterval);
        // A slide begun again from the off end would stand above midway after one tick, so a lower
        // position shows that it turned round on the spot.
        QVERIFY(clip.position() < midway);
        h->scheduler.advance(wholeSlide);
        QCOMPARE(clip.frame(), SoundSwitchClip::onFrame);
        QVERIFY(!clip.playing());
        QCOMPARE(h->scheduler.activeCount(), 0);
    }

    void leavingTheScreenGoesHomeStopsTheClipAndIgnoresLateTaps()
    {
        Einstellungen *view = openSettings("ja");
        QVERIFY(view);
        view->soundAnAus_clickHandler();
        view->backHanlder();
        // The second call comes while the screen is already leaving. It must not start another
        // change, so home appears just once on the stack.
        view->backHanlder();
        h->settle();
        QCOMPARE(h->stack(), QStringList({ScreenName::quibbet_esHomeView}));
        // The slide had only just begun when the screen was left, and its timer must not go on
        // behind it.
        QCOMPARE(h->scheduler.activeCount(), 0);
        // A tap arriving during the slide out changes nothing.
        view->soundAnAus_clickHandler();
        // The first tap wrote "nein". Had the late one been taken, the value would be "ja" again.
        QCOMPARE(h->store.read(StoreKey::soundOn).text(), StoreKey::soundOffValue);
    }

    void switchIsCentredAtTheTopInUnitsOfTheWidth_data()
    {
        // Upright windows are measured by their width. In the turned ones the height is the
        // tighter side, so the scale has to be smaller than the width alone would give.
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("byWidth");
        QTest::newRow("phone") << QSizeF(360, 640) << true;
        QTest::newRow("full HD") << QSizeF(1080, 1920) << true;
        QTest::newRow("tablet") << QSizeF(1200, 1600) << true;
        QTest::newRow("phone turned") << QSizeF(640, 360) << false;
        QTest::newRow("full HD turned") << QSizeF(1920, 1080) << false;
        QTest::newRow("tablet turned") << QSizeF(1600, 1200) << false;
        QTest::newRow("smallest window") << QSizeF(240, 320) << true;
    }
    void switchIsCentredAtTheTopInUnitsOfTheWidth()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, byWidth);
        const EinstellungenLayout l = EinstellungenLayout::forScreen(size.width(), size.height());
        // The layout's rectangles count from below the action bar, so they are held against the
        // height that is left for the body.
        const qreal bodyHeight = size.height() - ScreenMetrics::actionBarHeightFor(size.height());
        // A width of 360 gives 0.45 and one of 1200 gives 1.5. Turned to a width of 640, the scale
        // must stay below 0.8.
        if (byWidth)
            QCOMPARE(l.scaleFaktor, size.width() / 800);
        else
            QVERIFY(l.scaleFaktor < size.width() / 800);
        QCOMPARE(l.soundAnAus.center().x(), size.width() / 2);
        QCOMPARE(l.soundAnAus.width(), 2 * l.soundAnAus.height());
        QVERIFY(l.soundAnAus.top() > 0);
        QVERIFY(l.soundAnAus.top() < bodyHeight / 4);
        // A fingertip's size, at least, on every phone.
        if (std::min(size.width(), size.height()) >= 360)
            QVERIFY(l.soundAnAus.height() >= 40);
        // The caption begins where the switch ends or lower, so the two do not overlap, and it
        // ends inside the body.
        QVERIFY(l.caption.top() >= l.soundAnAus.bottom());
        QVERIFY(l.caption.bottom() <= bodyHeight);
        // A line of text takes about 1.2 times its font size, so a font of 20 needs a caption at
        // least 24 high.
        QVERIFY(l.captionFont > 0 && l.captionFont * 1.2 <= l.caption.height());
    }

    // The switch in the window, as a player and a screen reader meet it.
    void theSwitchInTheWindowIsTappedAndPressedByItsName()
    {
        TestGame game;
        QVERIFY(game.start({360, 640}));
        QVERIFY(game.tap(QStringLiteral("Innstillinger")));
        // The settings replaced home instead of covering it, so the stack holds this one screen.
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::Einstellungen}));
        QVERIFY(game.findAccessible(QStringLiteral("Innstillinger")));
        auto *view = qobject_cast<Einstellungen *>(game.navigator().currentScreen());
        QVERIFY(view);
        QQuickItem *lyd = game.findAccessible(QStringLiteral("Lyd"));
        QVERIFY(lyd);
        QCOMPARE(lyd->objectName(), QStringLiteral("_btnSoundAnAus"));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(lyd);
        QVERIFY(iface);
        // The role tells a screen reader to offer the item as something to check, which is what
        // spokenState() relies on.
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        // Placed in the body, below the action bar.
        QCOMPARE(QRectF(lyd->mapToItem(lyd->parentItem(), QPointF(0, 0)), lyd->size()), view->layout().soundAnAus);
        // The item's parent is the body, which begins just under the action bar. The layout's
        // rectangle can therefore be compared in the parent's coordinates.
        QCOMPARE(lyd->parentItem()->mapToScene(QPointF(0, 0)), QPointF(0, game.app().metrics().actionBarHeight()));
        // On at first start, as seeded.
        QCOMPARE(spokenState(lyd), QStringLiteral("på"));
        QCOMPARE(view->soundAnAus()->frame(), SoundSwitchClip::onFrame);
        QVERIFY(game.findNamed(QStringLiteral("_btnSoundAnAus")));

        QVERIFY(game.tap(QStringLiteral("Lyd")));
        QCOMPARE(game.store().read(StoreKey::soundOn).text(), StoreKey::soundOffValue);
        // The spoken state changes with the tap itself; only the picture needs the clock moved on
        // before it stands at off.
        QCOMPARE(spokenState(lyd), QStringLiteral("av"));
        game.scheduler.advance(wholeSlide);
        QCOMPARE(view->soundAnAus()->frame(), SoundSwitchClip::offFrame);

        // A screen reader's press does what the tap does.
        QVERIFY(iface->actionInterface());
        // Assistive tools offer what is listed here, so the action has to be named as well as
        // carried out.
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(game.store().read(StoreKey::soundOn).text(), StoreKey::soundOnValue);
        QCOMPARE(spokenState(lyd), QStringLiteral("på"));
        // A check box's own action, toggle, does the same.
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(game.store().read(StoreKey::soundOn).text(), StoreKey::soundOffValue);
        QCOMPARE(spokenState(lyd), QStringLiteral("av"));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(spokenState(lyd), QStringLiteral("på"));
        // The fifth change since the start leaves the sound off. That differs from the seeded
        // "ja", so the state found after coming back cannot be the default.
        QVERIFY(game.tap(QStringLiteral("Lyd")));

        // Home and back again: the last state chosen.
        QVERIFY(game.tap(QStringLiteral("Tilbake")));
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::quibbet_esHomeView}));
        QVERIFY(game.tap(QStringLiteral("Innstillinger")));
        // Going home took the old screen and its items away, so both the switch and the view have
        // to be looked up again.
        lyd = game.findAccessible(QStringLiteral("Lyd"));
        QVERIFY(lyd);
        QCOMPARE(spokenState(lyd), QStringLiteral("av"));
        view = qobject_cast<Einstellungen *>(game.navigator().currentScreen());
        QVERIFY(view);
        QCOMPARE(view->soundAnAus()->frame(), SoundSwitchClip::offFrame);
        // The new screen starts at the stored state and does not slide there from on.
        QVERIFY(!view->soundAnAus()->playing());
        // Nothing of it saved yet.
        QVERIFY(!QFile::exists(game.store().filePath()));
    }

    // The screen leaves the device's back key to the navigator: opened from home it
    // is alone on the stack, so the key ends the game, as on the home screen.
    void theBackKeyIsTheNavigators()
    {
        TestGame game;
        QVERIFY(game.start({360, 640}));
        QVERIFY(game.tap(QStringLiteral("Innstillinger")));
        QSignalSpy quit(&game.navigator(), &ScreenNavigator::quitRequested);
        // Escape plays the part of the device's back key on a desktop window.
        QTest::keyClick(game.window(), Qt::Key_Escape);
        QCOMPARE(quit.count(), 1);
        // The navigator only asks for the game to end. The screen stays where it is until someone
        // acts on that.
        QCOMPARE(game.navigator().stackNames(), QStringList({ScreenName::Einstellungen}));
    }

    // The tap writes; the next save point makes it permanent, also right after the tap.
    void aTapRightBeforeTheGameStopsIsKept_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("the game leaves the foreground") << false;
        QTest::newRow("the window is closed") << true;
    }
    void aTapRightBeforeTheGameStopsIsKept()
    {
        QFETCH(bool, closeWindow);
        TestGame game;
        QVERIFY(game.start({360, 640}));
        // A store saved with the sound on, as after any earlier game.
        game.store().save();
        // Fixes the starting point on the disk, so that "nein" found there at the end can only
        // come from a save after the tap.
        QCOMPARE(onDisk(game.store()), StoreKey::soundOnValue);
        QVERIFY(game.tap(QStringLiteral("Innstillinger")));
        QVERIFY(game.tap(QStringLiteral("Lyd")));
        QCOMPARE(onDisk(game.store()), StoreKey::soundOnValue); // no save of its own
        if (closeWindow) {
            // Closing the last window ends the game's event loop as a normal close does.
            QTimer::singleShot(0, game.window(), [&game] { game.window()->close(); });
            // Returns once the close queued above has ended the loop, so the check below sees what
            // was saved on the way out.
            QGuiApplication::exec();
        } else {
            // The signal is raised by hand, because a test cannot make the system move the game to
            // the background.
            emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        }
        QCOMPARE(onDisk(game.store()), StoreKey::soundOffValue);
    }
};

// Starts a GUI application, which the window, the key events and the accessibility queries need.
QTEST_MAIN(EinstellungenTest)
#include "tst_einstellungen.moc"

/*
 * Drives a ScreenNavigator with small probe screens and checks which screens are on its stack,
 * which screen objects are alive and who gets the back key. Screens file requests through pushNext
 * and replace; the stack changes when processPending runs them, or when the event loop turns.
 * Before each test, init builds fresh services and leaves the stack at home alone; cleanup
 * destroys them and checks that no screen object has survived. Left screens go by deferred
 * deletion, so tests that count objects first release the retired ones or send the DeferredDelete
 * events themselves.
 */
#include "TestServices.h"
#include "framework/ScreenNavigator.h"
#include "store/PropertyStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts the screen objects that exist now: the ProbeScreen constructor adds one, its destructor
// takes one away. It spans all tests in the process, so cleanup must find it at 0 or the next test
// starts with a wrong count.
int alive = 0;

// A screen that records its set-up and can be told what to do on a tap.
class ProbeScreen : public Screen
{
public:
    ProbeScreen(Services &s, const QVariant &data) : Screen(s, data) { ++alive; }
    ~ProbeScreen() override { --alive; }
    void setUp() override
    {
        // Read during set-up and kept, so a test can tell what the store held at that moment
        // rather than what it holds later.
        setUpSeen = store().read(QStringLiteral("written after push")).text();
        ++setUps;
    }
    // False leaves the key to the navigator, which then goes back a screen or, at the bottom of
    // the stack, asks to quit.
    bool view1_backKeyPressedHandler() override { return false; }

    // These three let a test act as a tap would, from outside the screen. They file a request or
    // start a timer; the stack is still the old one when they return.
    void replace(const QString &next, const QVariant &data = {}) { replaceWith(next, data); }
    void pushNext(const QString &next, const QVariant &data = {}) { pushOnTop(next, data); }
    void later(int ms, std::function<void()> f) { startSingleShot(std::chrono::milliseconds(ms), std::move(f)); }

    QString setUpSeen;
    int setUps = 0;
};

class BackHandlingScreen : public ProbeScreen
{
public:
    using ProbeScreen::ProbeScreen;
    // True tells the navigator that the key is dealt with, so it must not go back as well. The
    // replace is a request like any other and runs after the handler has returned.
    bool view1_backKeyPressedHandler() override
    {
        replace(QStringLiteral("home"));
        return true;
    }
};

// A screen with a notice, shown from its set-up when told, that also handles the back key
// itself; and one that asks for the rating dialog as it sets up, as the chooser does.
class NoticeScreen : public BackHandlingScreen
{
public:
    using BackHandlingScreen::BackHandlingScreen;
    void setUp() override { setNoticeOpen(opensNotice); }
    void setNoticeOpen(bool open) { noticeDialog()->show(open ? u"Listen er lagret."_s : QString()); }
    // Static because the navigator makes the screen itself, so a test has no object to configure
    // before set-up runs. Set it before the push is processed; init puts it back to false.
    static inline bool opensNotice = false;
};

class AsksForRatingScreen : public ProbeScreen
{
public:
    using ProbeScreen::ProbeScreen;
    void setUp() override { services().rating.showDialog(); }
};

} // namespace

class NavigatorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestServices> h;

    // The cast is unchecked. It holds because each class registered in these tests derives from
    // ProbeScreen; a screen registered with another base would break it.
    ProbeScreen *top() const { return static_cast<ProbeScreen *>(h->navigator.currentScreen()); }

private slots:
    void init()
    {
        h = std::make_unique<TestServices>(false);
        for (const char *name : {"home", "chooser", "game"})
            h->navigator.registerScreen<ProbeScreen>(QString::fromLatin1(name), QUrl());
        h->navigator.registerScreen<BackHandlingScreen>(QStringLiteral("handlesBack"), QUrl());
        h->navigator.registerScreen<NoticeScreen>(QStringLiteral("notice"), QUrl());
        h->navigator.registerScreen<AsksForRatingScreen>(QStringLiteral("rates"), QUrl());
        NoticeScreen::opensNotice = false;
        // Each test starts from the stack [home], with one screen alive and nothing pending.
        h->navigator.push(QStringLiteral("home"));
        h->navigator.processPending();
    }
    void cleanup()
    {
        // The order matters: destroying the services lets go of the screens, the posted deferred
        // deletes then run, and after that the count can be compared.
        h.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive, 0);
    }

    void requestsWaitUntilTheHandlerHasReturned()
    {
        ProbeScreen *home = top();
        home->pushNext(QStringLiteral("chooser"));
        // The request has been filed but not run, so the calling screen is still current and its
        // handler can finish on a living object.
        QCOMPARE(h->navigator.currentScreen(), home);
        // Keys written after the push request are there when the next screen sets up.
        h->store.write(QStringLiteral("written after push"), "yes");
        // Nothing calls processPending here. QTRY_COMPARE turns the event loop until the stack
        // matches, which shows that the navigator runs its requests by itself.
        QTRY_COMPARE(h->navigator.stackNames(), QStringList({u"home"_s, u"chooser"_s}));
        QCOMPARE(top()->setUpSeen, QStringLiteral("yes"));
    }

    void replaceKeepsTheDepthAndPushOnTopGrowsIt()
    {
        top()->replace(QStringLiteral("chooser"));
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"chooser"_s}));
        top()->pushNext(QStringLiteral("game"), QStringLiteral("Tiere"));
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"chooser"_s, u"game"_s}));
        QCOMPARE(top()->dataValue().toString(), QStringLiteral("Tiere"));
        top()->replace(QStringLiteral("chooser"));
        h->navigator.processPending();
        // Replacing swaps the top entry and leaves the depth at 2. The same name may stand on the
        // stack twice.
        QCOMPARE(h->navigator.stackNames(), QStringList({u"chooser"_s, u"chooser"_s}));
        QVERIFY(!h->navigator.slidingBack());
    }

    void backKeyShowsTheScreenBeneathBuiltAfreshThenCloses()
    {
        QSignalSpy quit(&h->navigator, &ScreenNavigator::quitRequested);
        top()->pushNext(QStringLiteral("game"), QStringLiteral("Tiere"));
        h->navigator.processPending();
        top()->pushNext(QStringLiteral("chooser"));
        h->navigator.processPending();
        h->navigator.releaseRetired(); // what the window does once the slide has ended
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive, 1); // only the top screen lives, however deep the stack

        h->navigator.backKey();
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s, u"game"_s}));
        QCOMPARE(top()->dataValue().toString(), QStringLiteral("Tiere")); // rebuilt with its data value
        // One set-up, although the game was shown before: this is a new object, not the earlier
        // one brought back.
        QCOMPARE(top()->setUps, 1);
        QVERIFY(h->navigator.slidingBack());

        h->navigator.backKey();
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s}));
        QCOMPARE(quit.count(), 0);
        // Home is now the last screen. The key emits quitRequested once and leaves the stack as it
        // is, so home stays until the application acts on the signal.
        h->navigator.backKey();
        h->navigator.processPending();
        QCOMPARE(quit.count(), 1);
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s}));
    }

    void aScreenThatHandlesTheBackKeyDecides()
    {
        top()->pushNext(QStringLiteral("handlesBack"));
        h->navigator.processPending();
        h->navigator.backKey();
        h->navigator.processPending();
        // The depth tells the two paths apart: the handler's replace gives [home, home], while the
        // navigator's own step back would have given [home].
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s, u"home"_s}));
    }

    void theBackKeyAnswersAScreensNoticeBeforeTheScreenHasIt()
    {
        NoticeScreen::opensNotice = true;
        top()->pushNext(QStringLiteral("notice"));
        h->navigator.processPending();
        QVERIFY(h->navigator.dialogOpen());
        // The first key closes the notice and goes no further, so the stack stays [home, notice].
        // The second finds no dialog and reaches the screen's own handler, which replaces it with
        // home.
        h->navigator.backKey();
        h->navigator.processPending();
        QCOMPARE(top()->noticeDialog()->text(), QString());
        QVERIFY(!h->navigator.dialogOpen());
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s, u"notice"_s}));
        h->navigator.backKey();
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s, u"home"_s}));
    }

    void timersOfALeftScreenNeverFire()
    {
        int fired = 0;
        top()->later(2500, [&] { ++fired; });
        top()->replace(QStringLiteral("chooser"));
        h->navigator.processPending();
        // The scheduler's clock is moved by hand, well past the 2500 ms of the timer. The active
        // count of 0 below shows that leaving the screen removed the timer and did not just mute
        // its callback.
        h->scheduler.advance(std::chrono::milliseconds(5000));
        QCOMPARE(fired, 0);
        QCOMPARE(h->scheduler.activeCount(), 0);

        top()->later(800, [&] { ++fired; });
        // Tests the edge: at 799 ms an 800 ms timer has not fired, and one more millisecond fires
        // it once.
        h->scheduler.advance(std::chrono::milliseconds(799));
        QCOMPARE(fired, 0);
        h->scheduler.advance(std::chrono::milliseconds(1));
        QCOMPARE(fired, 1);
    }

    void memoryStaysFlatAsTheStackGrows()
    {
        for (int i = 0; i < 500; ++i) {
            top()->pushNext(i % 2 ? QStringLiteral("chooser") : QStringLiteral("game"));
            h->navigator.processPending();
            // The test does not return to the event loop between rounds, so deferred deletes must
            // be sent by hand or the left screens would pile up and spoil the count.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // 500 pushes on top of home. The depth counts stack entries, not living screens.
        QCOMPARE(h->navigator.depth(), 501);
        QVERIFY(alive <= 1 + int(ScreenNavigator::retiredKept)); // the top one and a few still sliding out
        h->navigator.releaseRetired();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive, 1);
    }

    void aScreenChangesScreensOnce()
    {
        // Two quick taps before the change has run.
        top()->replace(QStringLiteral("chooser"));
        // The first request wins: the stack becomes [chooser], and game is dropped rather than run
        // after it.
        top()->replace(QStringLiteral("game"));
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"chooser"_s}));
        // The chooser is a new screen and may ask for a change of its own, again once: two pushes
        // add one game.
        top()->pushNext(QStringLiteral("game"));
        top()->pushNext(QStringLiteral("game"));
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"chooser"_s, u"game"_s}));
    }

    void theBackKeyDuringAScreenChangeDoesNothing()
    {
        QSignalSpy quit(&h->navigator, &ScreenNavigator::quitRequested);
        top()->replace(QStringLiteral("chooser")); // a tap, then the key, before the change has run
        // Home is the only screen, so a key on its own would ask to quit. With a change pending it
        // must neither quit nor undo the change.
        h->navigator.backKey();
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"chooser"_s}));
        QCOMPARE(quit.count(), 0);
    }

    // Whether a dialog holds the keys: the rating prompt's or the current screen's own. A
    // screen that opens one as it sets up has it open before the window is told of the
    // screen, so the window never hands that screen the keys first.
    void aDialogHoldsTheKeysFromBeforeItsScreenIsShown_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("opensNotice");
        QTest::newRow("the rating dialog, asked for by the screen") << u"rates"_s << false;
        QTest::newRow("the screen's own notice") << u"notice"_s << true;
        QTest::newRow("none") << u"notice"_s << false;
    }
    void aDialogHoldsTheKeysFromBeforeItsScreenIsShown()
    {
        QFETCH(QString, screen);
        QFETCH(bool, opensNotice);
        // Takes the place of the services from init. The navigator is new too, so the screens this
        // test uses must be registered again.
        h = std::make_unique<TestServices>(true);
        h->navigator.registerScreen<NoticeScreen>(QStringLiteral("notice"), QUrl());
        h->navigator.registerScreen<AsksForRatingScreen>(QStringLiteral("rates"), QUrl());
        h->navigator.registerScreen<ProbeScreen>(QStringLiteral("home"), QUrl());
        NoticeScreen::opensNotice = opensNotice;
        h->navigator.push(QStringLiteral("home"));
        h->navigator.processPending();
        QVERIFY(!h->navigator.dialogOpen());

        // The rating screen opens its dialog whatever the flag says; the notice screen opens one
        // when the flag is set.
        const bool opens = screen == u"rates"_s || opensNotice;
        QList<bool> openAsShown;
        // Connected after home is up, so the list starts with the tested push. It records whether
        // a dialog was open at the very moment the change was announced; asking afterwards could
        // not show the order.
        connect(&h->navigator, &ScreenNavigator::currentScreenChanged, this,
                [this, &openAsShown] { openAsShown.append(h->navigator.dialogOpen()); });
        QSignalSpy changed(&h->navigator, &ScreenNavigator::dialogOpenChanged);
        h->navigator.push(screen);
        h->navigator.processPending();
        // Compares the number of announcements as well as the state: one change of screen, with
        // the dialog already open or not.
        QCOMPARE(openAsShown, QList<bool>({opens}));
        QCOMPARE(changed.count(), opens ? 1 : 0);

        // Closed, it gives the keys back; a screen left meanwhile no longer counts.
        if (screen == u"rates"_s)
            h->rating.later();
        else
            static_cast<NoticeScreen *>(h->navigator.currentScreen())->setNoticeOpen(false);
        QVERIFY(!h->navigator.dialogOpen());
        // One signal for opening and one for closing. In the row without a dialog, closing a
        // notice that is not open must not emit anything.
        QCOMPARE(changed.count(), opens ? 2 : 0);
        auto *left = h->navigator.currentScreen();
        h->navigator.pop();
        h->navigator.processPending();
        // The popped screen is still alive here because no deferred deletes have been sent since
        // the pop. The cast gives null for the rating screen, which has no setNoticeOpen.
        if (auto *notice = dynamic_cast<NoticeScreen *>(left))
            notice->setNoticeOpen(true);
        QVERIFY(!h->navigator.dialogOpen());
    }

    void unknownScreensAreIgnored()
    {
        ProbeScreen *home = top();
        home->replace(QStringLiteral("notBuiltYet"));
        home->pushNext(QStringLiteral("notBuiltEither"));
        h->navigator.processPending();
        QCOMPARE(h->navigator.stackNames(), QStringList({u"home"_s}));
        // The same object, not a home built anew: a request for an unregistered name must not
        // touch the current screen.
        QCOMPARE(h->navigator.currentScreen(), home);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(NavigatorTest)
#include "tst_navigator.moc"

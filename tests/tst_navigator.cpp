#include "Fakes.h"
#include "ManualScheduler.h"
#include "app/RatingPrompt.h"
#include "app/ScreenMetrics.h"
#include "app/ScreenNavigator.h"
#include "store/PropertyStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

int alive = 0;

// A screen that records its set-up and can be told what to do on a tap.
class ProbeScreen : public Screen
{
public:
    ProbeScreen(Services &s, const QVariant &data) : Screen(s, data) { ++alive; }
    ~ProbeScreen() override { --alive; }
    void setUp() override
    {
        setUpSeen = store().read(QStringLiteral("written after push")).text();
        ++setUps;
    }
    bool backKeyPressed() override { return false; }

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
    bool backKeyPressed() override
    {
        replace(QStringLiteral("home"));
        return true;
    }
};

} // namespace

class NavigatorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<PropertyStore> store;
    ManualScheduler scheduler;
    ScriptedRandom random;
    RecordingSounds sounds;
    RecordingBrowser browser;
    std::unique_ptr<RatingPrompt> rating;
    ScreenMetrics metrics;
    std::unique_ptr<ScreenNavigator> nav;
    std::unique_ptr<Services> services;

    ProbeScreen *top() const { return static_cast<ProbeScreen *>(nav->currentScreen()); }

private slots:
    void init()
    {
        store = std::make_unique<PropertyStore>(dir.filePath(QStringLiteral("store.json")));
        rating = std::make_unique<RatingPrompt>(dir.filePath(QStringLiteral("rating.json")), QUrl(), browser);
        nav = std::make_unique<ScreenNavigator>();
        services = std::make_unique<Services>(
            Services{*store, *nav, scheduler, random, sounds, browser, *rating, metrics});
        nav->setServices(services.get());
        for (const char *name : {"home", "chooser", "game"})
            nav->registerScreen<ProbeScreen>(QString::fromLatin1(name), QUrl());
        nav->registerScreen<BackHandlingScreen>(QStringLiteral("handlesBack"), QUrl());
        nav->push(QStringLiteral("home"));
        nav->processPending();
    }
    void cleanup()
    {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive, 0);
    }

    void requestsWaitUntilTheHandlerHasReturned()
    {
        ProbeScreen *home = top();
        home->pushNext(QStringLiteral("chooser"));
        QCOMPARE(nav->currentScreen(), home);
        // Keys written after the push request are there when the next screen sets up.
        store->write(QStringLiteral("written after push"), "yes");
        QTRY_COMPARE(nav->stackNames(), QStringList({"home", "chooser"}));
        QCOMPARE(top()->setUpSeen, QStringLiteral("yes"));
    }

    void replaceKeepsTheDepthAndPushOnTopGrowsIt()
    {
        top()->replace(QStringLiteral("chooser"));
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"chooser"}));
        top()->pushNext(QStringLiteral("game"), QStringLiteral("Tiere"));
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"chooser", "game"}));
        QCOMPARE(top()->dataValue().toString(), QStringLiteral("Tiere"));
        top()->replace(QStringLiteral("chooser"));
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"chooser", "chooser"}));
        QVERIFY(!nav->slidingBack());
    }

    void backKeyShowsTheScreenBeneathBuiltAfreshThenCloses()
    {
        QSignalSpy quit(nav.get(), &ScreenNavigator::quitRequested);
        top()->pushNext(QStringLiteral("game"), QStringLiteral("Tiere"));
        nav->processPending();
        top()->pushNext(QStringLiteral("chooser"));
        nav->processPending();
        nav->releaseRetired(); // what the window does once the slide has ended
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive, 1); // only the top screen lives, however deep the stack

        nav->backKey();
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"home", "game"}));
        QCOMPARE(top()->dataValue().toString(), QStringLiteral("Tiere")); // rebuilt with its data value
        QCOMPARE(top()->setUps, 1);
        QVERIFY(nav->slidingBack());

        nav->backKey();
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"home"}));
        QCOMPARE(quit.count(), 0);
        nav->backKey();
        nav->processPending();
        QCOMPARE(quit.count(), 1);
        QCOMPARE(nav->stackNames(), QStringList({"home"}));
    }

    void aScreenThatHandlesTheBackKeyDecides()
    {
        top()->pushNext(QStringLiteral("handlesBack"));
        nav->processPending();
        nav->backKey();
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"home", "home"}));
    }

    void timersOfALeftScreenNeverFire()
    {
        int fired = 0;
        top()->later(2500, [&] { ++fired; });
        top()->replace(QStringLiteral("chooser"));
        nav->processPending();
        scheduler.advance(std::chrono::milliseconds(5000));
        QCOMPARE(fired, 0);
        QCOMPARE(scheduler.activeCount(), 0);

        top()->later(800, [&] { ++fired; });
        scheduler.advance(std::chrono::milliseconds(799));
        QCOMPARE(fired, 0);
        scheduler.advance(std::chrono::milliseconds(1));
        QCOMPARE(fired, 1);
    }

    void memoryStaysFlatAsTheStackGrows()
    {
        for (int i = 0; i < 500; ++i) {
            top()->pushNext(i % 2 ? QStringLiteral("chooser") : QStringLiteral("game"));
            nav->processPending();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(nav->depth(), 501);
        QVERIFY(alive <= 1 + int(ScreenNavigator::retiredKept)); // the top one and a few still sliding out
        nav->releaseRetired();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive, 1);
    }

    void aScreenChangesScreensOnce()
    {
        // Two quick taps before the change has run.
        top()->replace(QStringLiteral("chooser"));
        top()->replace(QStringLiteral("game"));
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"chooser"}));
        top()->pushNext(QStringLiteral("game"));
        top()->pushNext(QStringLiteral("game"));
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"chooser", "game"}));
    }

    void theBackKeyDuringAScreenChangeDoesNothing()
    {
        QSignalSpy quit(nav.get(), &ScreenNavigator::quitRequested);
        top()->replace(QStringLiteral("chooser")); // a tap, then the key, before the change has run
        nav->backKey();
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"chooser"}));
        QCOMPARE(quit.count(), 0);
    }

    void unknownScreensAreIgnored()
    {
        ProbeScreen *home = top();
        home->replace(QStringLiteral("notBuiltYet"));
        home->pushNext(QStringLiteral("notBuiltEither"));
        nav->processPending();
        QCOMPARE(nav->stackNames(), QStringList({"home"}));
        QCOMPARE(nav->currentScreen(), home);
    }
};

QTEST_GUILESS_MAIN(NavigatorTest)
#include "tst_navigator.moc"

#include "app/platform/KeepAwakeService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QTest>

// Stands in for the desktop's screen saver on a private session bus. It answers at
// once with cookie 42, or, told to wait, keeps each request until the test answers it.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    QList<uint> released;
    bool answerAtOnce = true;
    QList<QDBusMessage> waiting;

    void answer(int request, uint cookie)
    {
        QDBusConnection(QStringLiteral("screensaver")).send(waiting.at(request).createReply(cookie));
    }

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls.append(QStringLiteral("Inhibit %1: %2").arg(application, reason));
        if (answerAtOnce)
            return 42;
        setDelayedReply(true);
        waiting.append(message());
        return 0;
    }
    void UnInhibit(uint cookie)
    {
        calls.append(QStringLiteral("UnInhibit"));
        released.append(cookie);
    }
};

// Puts a stand-in screen saver on the session bus for the length of a test, on a
// connection of its own, so that calls and answers travel through the bus as they do
// between the game and the desktop.
struct ScreenSaverOnBus
{
    FakeScreenSaver saver;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("screensaver"));
    bool up = bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                 QDBusConnection::ExportAllSlots)
              && bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    ~ScreenSaverOnBus()
    {
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        QDBusConnection::disconnectFromBus(QStringLiteral("screensaver"));
    }
};

class KeepAwakeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
    }

    void inhibitsWhileOnAndReleasesWhenOff()
    {
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.up);
        FakeScreenSaver &saver = onBus.saver;
        {
            KeepAwakeService keepAwake;
            keepAwake.setKeepAwake(true);
            keepAwake.setKeepAwake(true); // a second request does not inhibit twice
            QTRY_COMPARE(saver.calls.size(), 1);
            QVERIFY(saver.calls.first().startsWith(QStringLiteral("Inhibit")));
            keepAwake.setKeepAwake(false);
            QTRY_COMPARE(saver.released, QList<uint>({42}));
            keepAwake.setKeepAwake(true);
            QTRY_COMPARE(saver.calls.size(), 3);
        }
        // Ending the game releases the screen saver too.
        QTRY_COMPARE(saver.released, QList<uint>({42, 42}));
    }

    // Started later, nothing reaches the bus before start(), which carries out only the
    // latest request: off when the game went to the background meanwhile.
    void aLaterStartSendsOnlyTheLatestRequest_data()
    {
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<QStringList>("calls");
        const QStringList inhibit{QStringLiteral("Inhibit")};
        QTest::newRow("on") << QList<bool>{true} << inhibit;
        QTest::newRow("on, off and on again") << QList<bool>{true, false, true} << inhibit;
        QTest::newRow("on and off") << QList<bool>{true, false} << QStringList();
        QTest::newRow("nothing asked") << QList<bool>{} << QStringList();
    }
    void aLaterStartSendsOnlyTheLatestRequest()
    {
        QFETCH(QList<bool>, before);
        QFETCH(QStringList, calls);
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.up);
        FakeScreenSaver &saver = onBus.saver;
        // What reached the stand-in until now, by method: a call of our own goes last on the
        // game's connection, so whatever the service sent before it has arrived with it.
        auto sentSoFar = [&saver] {
            QDBusMessage marker = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                                                 QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                                 QStringLiteral("org.freedesktop.ScreenSaver"),
                                                                 QStringLiteral("UnInhibit"));
            marker << 0u;
            QDBusConnection::sessionBus().asyncCall(marker);
            QStringList sent;
            if (!QTest::qWaitFor([&] { return saver.released.contains(0u); }))
                return QStringList{QStringLiteral("(no answer)")};
            for (const QString &call : saver.calls)
                sent << call.section(QLatin1Char(' '), 0, 0);
            sent.removeLast(); // the marker
            saver.calls.clear();
            saver.released.clear();
            return sent;
        };
        {
            KeepAwakeService keepAwake(KeepAwakeService::Start::Later);
            for (bool on : before)
                keepAwake.setKeepAwake(on);
            QCOMPARE(sentSoFar(), QStringList());

            keepAwake.start();
            keepAwake.start(); // a second start sends nothing again
            QCOMPARE(sentSoFar(), calls);
            // Once started, requests go out at once: the screen saver is held and let go.
            keepAwake.setKeepAwake(true);
            keepAwake.setKeepAwake(false);
            QTRY_COMPARE(saver.released, QList<uint>({42}));
        }
    }

    void releasedBeforeTheAnswerCameIsReleasedOnArrival()
    {
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.up);
        KeepAwakeService keepAwake;
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(false); // at once, before the screen saver has answered
        QTRY_COMPARE(onBus.saver.released, QList<uint>({42}));
    }

    // The game loses the focus and gets it back before the screen saver has answered
    // the first request: both answers come, in either order; only the second request's
    // cookie is held, and leaving the foreground again releases it.
    void anAnswerToAnEarlierRequestIsReleased_data()
    {
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("answered in order") << true;
        QTest::newRow("the later request answered first") << false;
    }
    void anAnswerToAnEarlierRequestIsReleased()
    {
        QFETCH(bool, inOrder);
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.up);
        FakeScreenSaver &saver = onBus.saver;
        saver.answerAtOnce = false;
        KeepAwakeService keepAwake;
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(false);
        keepAwake.setKeepAwake(true);
        QTRY_COMPARE(saver.waiting.size(), 2);
        if (inOrder) {
            saver.answer(0, 42);
            QTRY_COMPARE(saver.released, QList<uint>({42}));
            saver.answer(1, 43);
        } else {
            saver.answer(1, 43);
            saver.answer(0, 42);
            // Answers arrive in the order they were sent: the later request's is in by now.
            QTRY_COMPARE(saver.released, QList<uint>({42}));
        }
        keepAwake.setKeepAwake(false);
        QTRY_COMPARE(saver.released, QList<uint>({42, 43}));
        QCOMPARE(saver.calls.count(QStringLiteral("UnInhibit")), 2);
    }

    void anAnswerAfterTheGameHasEndedIsReleased()
    {
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.up);
        onBus.saver.answerAtOnce = false;
        {
            KeepAwakeService keepAwake;
            keepAwake.setKeepAwake(true);
            QTRY_COMPARE(onBus.saver.waiting.size(), 1);
        }
        onBus.saver.answer(0, 42);
        QTRY_COMPARE(onBus.saver.released, QList<uint>({42}));
    }

    // No service has the screen saver's name: each request fails quietly, the game goes on, and
    // nothing is left waiting for an answer (which the end of the game would leak).
    void withoutAScreenSaverTheRequestsFailQuietly()
    {
        KeepAwakeService keepAwake;
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(false);
        keepAwake.setKeepAwake(true);
        QVERIFY(QCoreApplication::instance()->findChildren<QDBusPendingCallWatcher *>().size() >= 2);
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QDBusPendingCallWatcher *>().isEmpty());
        keepAwake.setKeepAwake(false);
    }
};

QTEST_GUILESS_MAIN(KeepAwakeTest)
#include "tst_keepawake.moc"

#include "app/platform/KeepAwakeService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QTest>

// Stands in for the desktop's screen saver on a private session bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    QList<uint> released;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls.append(QStringLiteral("Inhibit %1: %2").arg(application, reason));
        return 42;
    }
    void UnInhibit(uint cookie)
    {
        calls.append(QStringLiteral("UnInhibit"));
        released.append(cookie);
    }
};

// Puts a stand-in screen saver on the session bus for the length of a test.
struct ScreenSaverOnBus
{
    FakeScreenSaver saver;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bool up = bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                 QDBusConnection::ExportAllSlots)
              && bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    ~ScreenSaverOnBus()
    {
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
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

    void releasedBeforeTheAnswerCameIsReleasedOnArrival()
    {
        ScreenSaverOnBus onBus;
        QVERIFY(onBus.up);
        KeepAwakeService keepAwake;
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(false); // at once, before the screen saver has answered
        QTRY_COMPARE(onBus.saver.released, QList<uint>({42}));
    }

    void withoutAScreenSaverNothingStalls()
    {
        // No service answers on this name: the calls fail quietly and at once.
        KeepAwakeService keepAwake;
        QElapsedTimer clock;
        clock.start();
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(false);
        QVERIFY(clock.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(KeepAwakeTest)
#include "tst_keepawake.moc"

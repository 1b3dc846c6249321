#include "app/platform/KeepAwakeService.h"

#include <QCoreApplication>
#include <QGuiApplication>

#if defined(Q_OS_ANDROID)
#include <QJniObject>
#elif defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

void release(quint32 cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("UnInhibit"));
    call << cookie;
    // Nothing to wait for: no answer is kept pending, at the end of the game above all.
    QDBusConnection::sessionBus().send(call);
}
#endif
} // namespace

KeepAwakeService::KeepAwakeService(Start start) : m_started(start == Start::Now) {}

KeepAwakeService::~KeepAwakeService()
{
    setKeepAwake(false);
}

void KeepAwakeService::setKeepAwake(bool on)
{
    m_wanted = on;
    if (m_started)
        apply(on);
}

void KeepAwakeService::start()
{
    if (m_started)
        return;
    m_started = true;
    apply(m_wanted);
}

void KeepAwakeService::apply(bool on)
{
    State &state = *m_state;
    if (on == state.on)
        return;
    state.on = on;
#if defined(Q_OS_ANDROID)
    // FLAG_KEEP_SCREEN_ON = 128; window flags must be changed on the Android UI thread.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([on] {
        QJniObject activity(QNativeInterface::QAndroidApplication::context());
        QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
        if (window.isValid())
            window.callMethod<void>(on ? "addFlags" : "clearFlags", "(I)V", 128);
    });
#elif defined(Q_OS_LINUX)
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (on) {
        const quint64 request = ++state.latestRequest;
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Inhibit"));
        call << QGuiApplication::applicationDisplayName() << QStringLiteral("Spillet er i gang");
        // Asynchronous, so a slow or absent screen saver never stalls the game. The
        // application holds the watcher, so an answer still due at the end goes with it.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), QCoreApplication::instance());
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [shared = m_state, request, watcher] {
            QDBusPendingReply<quint32> reply = *watcher;
            watcher->deleteLater();
            if (reply.isError())
                return;
            // Only the answer to the latest request, while still on, is kept:
            // one to a request made before the game went to the background and
            // came back would otherwise keep the desktop awake for good.
            if (shared->on && request == shared->latestRequest && !shared->cookie)
                shared->cookie = reply.value();
            else
                release(reply.value());
        });
    } else if (state.cookie) {
        release(*state.cookie);
        state.cookie.reset();
    }
#endif
}

#include "KeepAwakeService.h"

#include <QGuiApplication>

#if defined(Q_OS_ANDROID)
#include <QCoreApplication>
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
#endif
} // namespace

KeepAwakeService::~KeepAwakeService()
{
    setKeepAwake(false);
}

void KeepAwakeService::setKeepAwake(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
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
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Inhibit"));
        call << QGuiApplication::applicationDisplayName() << QStringLiteral("Spillet er i gang");
        // Asynchronous, so a slow or absent screen saver never stalls the game.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, watcher] {
            QDBusPendingReply<quint32> reply = *watcher;
            watcher->deleteLater();
            if (reply.isError())
                return;
            if (m_on) {
                m_cookie = reply.value();
                m_haveCookie = true;
            } else {
                // Released before the answer came back.
                QDBusMessage release = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("UnInhibit"));
                release << reply.value();
                QDBusConnection::sessionBus().asyncCall(release);
            }
        });
    } else if (m_haveCookie) {
        QDBusMessage release = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("UnInhibit"));
        release << m_cookie;
        bus.asyncCall(release);
        m_haveCookie = false;
    }
#endif
}

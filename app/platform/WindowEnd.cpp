#include "WindowEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

bool framesComeBackFromACompositor()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A frame may be in flight only on a shown window; a hidden one has given its surface back.
bool mayHaveAFrameInFlight(const QWindow &window)
{
    return window.handle() && window.isVisible() && framesComeBackFromACompositor();
}

// While the window waits to go, no frame of its own is drawn; the first update the platform lets
// through (on Wayland, only once the frame in flight is done) or the limit ends the wait, once.
class HeldFrames final : public QObject
{
public:
    HeldFrames(QWindow &window, std::chrono::milliseconds limit, std::function<void(bool landed)> done)
        : QObject(&window), m_window(&window), m_done(std::move(done))
    {
        window.installEventFilter(this);
        QTimer::singleShot(limit, this, [this] { finish(m_landed); });
        window.requestUpdate();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            // Qt's Wayland thread hands the update over while it still holds the window's frame
            // lock, and lets it go only after that; the window goes a moment later, not at once.
            if (!std::exchange(m_landed, true))
                QTimer::singleShot(afterLanding, this, [this] { finish(true); });
            return true;
        case QEvent::Expose:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    // Done from the event loop, not from inside the update's delivery: on Wayland that delivery
    // runs in the platform window, which closing the window deletes. Drawing stays held till then.
    void finish(bool landed)
    {
        if (std::exchange(m_finished, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this, landed] {
                m_window->removeEventFilter(this);
                const std::function<void(bool)> done = std::move(m_done);
                deleteLater();
                done(landed);
            },
            Qt::QueuedConnection);
    }

    // Far longer than the few instructions the Wayland thread still has to run, so that only a
    // thread starved for that long could still be inside them.
    static constexpr std::chrono::milliseconds afterLanding{100};

    QWindow *m_window;
    std::function<void(bool)> m_done;
    bool m_landed = false;
    bool m_finished = false;
};

class CloseBetweenFrames final : public QObject
{
public:
    CloseBetweenFrames(QWindow &window, std::chrono::milliseconds limit) : QObject(&window), m_limit(limit)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() != QEvent::Close || !window || m_letThrough || !mayHaveAFrameInFlight(*window))
            return QObject::eventFilter(watched, event);
        // Refused for now: a quit that asked for it waits too, and is asked again below.
        event->ignore();
        if (!m_waiting) {
            m_waiting = true;
            const QPointer<QWindow> guard(window);
            new HeldFrames(*window, m_limit, [this, guard](bool) {
                if (!guard)
                    return;
                m_letThrough = true;
                guard->close();
                QCoreApplication::quit();
            });
        }
        return true;
    }

private:
    std::chrono::milliseconds m_limit;
    bool m_waiting = false;
    bool m_letThrough = false;
};

} // namespace

void closeBetweenFrames(QWindow &window, std::chrono::milliseconds limit)
{
    if (framesComeBackFromACompositor())
        new CloseBetweenFrames(window, limit);
}

bool destroyBetweenFrames(QWindow &window, std::chrono::milliseconds limit)
{
    bool between = true;
    if (mayHaveAFrameInFlight(window)) {
        // The wait always ends from the event loop (HeldFrames::finish), so it is never over
        // before it begins.
        QEventLoop loop;
        new HeldFrames(window, limit, [&](bool landed) {
            between = landed;
            loop.quit();
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    window.destroy();
    return between;
}

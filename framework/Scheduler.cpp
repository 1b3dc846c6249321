/*
 * Hands out QTimer-backed tasks that are already running when the caller receives them; the two
 * factory methods differ only in the repeat flag they pass on.
 */
#include "framework/Scheduler.h"

#include <QTimer>

namespace {

class QtTask final : public ScheduledTask
{
public:
    QtTask(std::chrono::milliseconds interval, bool repeat, Scheduler::Callback callback)
        : m_callback(std::move(callback))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(!repeat);
        m_timer.setInterval(interval);
        // The lambda captures a bare this, which holds because the timer is a member: its
        // destruction drops the connection, so no timeout can arrive afterwards.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_callback(); });
        m_timer.start();
    }

    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    Scheduler::Callback m_callback;
};

} // namespace

std::unique_ptr<ScheduledTask> QtScheduler::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    return std::make_unique<QtTask>(delay, false, std::move(callback));
}

std::unique_ptr<ScheduledTask> QtScheduler::repeating(std::chrono::milliseconds interval, Callback callback)
{
    return std::make_unique<QtTask>(interval, true, std::move(callback));
}

#include "AfterFirstFrame.h"

#include "framework/Scheduler.h"

#include <QQuickWindow>

#include <memory>
#include <utility>

namespace {

class PendingStep final : public QObject
{
public:
    PendingStep(QObject *parent, std::function<void()> step) : QObject(parent), m_step(std::move(step)) {}

    void run()
    {
        if (!m_step)
            return;
        QObject::disconnect(watch);
        const std::function<void()> step = std::exchange(m_step, nullptr);
        // Deleted later: this may be running inside the fallback timer's own callback.
        deleteLater();
        step();
    }

    QMetaObject::Connection watch;
    std::unique_ptr<ScheduledTask> fallback;

private:
    std::function<void()> m_step;
};

} // namespace

void afterFirstFrame(QQuickWindow &window, Scheduler &scheduler, std::chrono::milliseconds latest,
                     std::function<void()> step)
{
    auto *pending = new PendingStep(&window, std::move(step));
    // With the threaded render loop frameSwapped comes on the render thread; queued, the step
    // runs here once the frame is out, in either loop.
    pending->watch = QObject::connect(&window, &QQuickWindow::frameSwapped, pending, &PendingStep::run,
                                      Qt::QueuedConnection);
    pending->fallback = scheduler.singleShot(latest, [pending] { pending->run(); });
}

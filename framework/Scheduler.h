#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A started timer. Destroying it stops it, so a screen's timers end with the screen.
class ScheduledTask
{
public:
    virtual ~ScheduledTask() = default;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Where the game's timers come from: QTimer in the game, a hand-driven clock in tests.
class Scheduler
{
public:
    using Callback = std::function<void()>;

    virtual ~Scheduler() = default;
    virtual std::unique_ptr<ScheduledTask> singleShot(std::chrono::milliseconds delay, Callback callback) = 0;
    virtual std::unique_ptr<ScheduledTask> repeating(std::chrono::milliseconds interval, Callback callback) = 0;
};

class QtScheduler final : public Scheduler
{
public:
    std::unique_ptr<ScheduledTask> singleShot(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<ScheduledTask> repeating(std::chrono::milliseconds interval, Callback callback) override;
};

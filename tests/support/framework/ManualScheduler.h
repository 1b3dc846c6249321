/*
 * Keeps timers as shared entries measured against a clock that starts at zero, so tests decide
 * when callbacks run.
 */
#pragma once

#include "framework/Scheduler.h"

#include <cstdint>
#include <list>
#include <memory>

// A clock the test moves by hand: advance(2500ms) fires exactly what is due, in order.
class ManualScheduler final : public Scheduler
{
public:
    std::unique_ptr<ScheduledTask> singleShot(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<ScheduledTask> repeating(std::chrono::milliseconds interval, Callback callback) override;

    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds now() const { return m_now; }
    int activeCount() const;

    struct Entry
    {
        // A moment on the clock of m_now, not a delay: 2000ms asked for at 500ms falls due at
        // 2500ms.
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval;
        bool repeat;
        Callback callback;
        bool active = true;
        std::uint64_t order;
    };

private:
    std::unique_ptr<ScheduledTask> add(std::chrono::milliseconds interval, bool repeat, Callback callback);

    std::chrono::milliseconds m_now{0};
    std::uint64_t m_nextOrder = 0;
    // Shared ownership lets an entry outlive its removal from the list while another holder
    // remains.
    std::list<std::shared_ptr<Entry>> m_entries;
};

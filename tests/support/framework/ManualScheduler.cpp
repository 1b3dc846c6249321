/*
 * Time here stands still until advance moves it, and callbacks then run one by one inside that
 * call, ordered by due time. The scheduler's list shares ownership of the entries while task
 * handles hold weak pointers, so stopping or destroying a handle only marks its entry inactive,
 * and the next advance removes it.
 */
#include "ManualScheduler.h"

#include <algorithm>

namespace {
class ManualTask final : public ScheduledTask
{
public:
    explicit ManualTask(std::weak_ptr<ManualScheduler::Entry> entry) : m_entry(std::move(entry)) {}
    ~ManualTask() override { stop(); }
    void stop() override
    {
        // The lock fails once the entry is gone, so a handle may outlive its entry and still be
        // stopped.
        if (auto e = m_entry.lock())
            e->active = false;
    }
    bool isActive() const override
    {
        auto e = m_entry.lock();
        return e && e->active;
    }

private:
    std::weak_ptr<ManualScheduler::Entry> m_entry;
};
} // namespace

std::unique_ptr<ScheduledTask> ManualScheduler::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    return add(delay, false, std::move(callback));
}

std::unique_ptr<ScheduledTask> ManualScheduler::repeating(std::chrono::milliseconds interval, Callback callback)
{
    return add(interval, true, std::move(callback));
}

std::unique_ptr<ScheduledTask> ManualScheduler::add(std::chrono::milliseconds interval, bool repeat, Callback callback)
{
    auto entry = std::make_shared<Entry>(
        Entry{m_now + interval, interval, repeat, std::move(callback), true, m_nextOrder++});
    m_entries.push_back(entry);
    return std::make_unique<ManualTask>(entry);
}

void ManualScheduler::advance(std::chrono::milliseconds by)
{
    const auto until = m_now + by;
    for (;;) {
        m_entries.remove_if([](const auto &e) { return !e->active; });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) {
            // Entries due at the same moment run in the order they were added.
            return a->due != b->due ? a->due < b->due : a->order < b->order;
        });
        if (next == m_entries.end() || (*next)->due > until)
            break;
        std::shared_ptr<Entry> entry = *next;
        m_now = entry->due;
        // Settled before the callback runs, so whatever it stops stays stopped. A repeat of 100 ms
        // added at 0 and advanced by 250 runs at 100 and 200, then waits for 300.
        if (entry->repeat)
            entry->due += entry->interval;
        else
            entry->active = false;
        Callback callback = entry->callback; // the callback may stop or drop its own task
        callback();
    }
    m_now = until;
}

int ManualScheduler::activeCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto &e) { return e->active; }));
}

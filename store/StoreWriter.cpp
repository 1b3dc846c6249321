/*
 * Writes store snapshots on a thread of its own, so the submitting thread doesn't wait for the
 * disk. submit() leaves a snapshot in a single waiting slot, run() takes it out and perform()
 * writes it with the mutex released. Results collect under the same mutex until takeResults()
 * empties them.
 */
#include "store/StoreWriter.h"

#include "store/PrivateFiles.h"

#include <QFileInfo>

// The thread starts within this initialiser list, so each member run() uses must be declared
// before m_thread.
StoreWriter::StoreWriter(std::function<void()> finished) : m_finished(std::move(finished)), m_thread([this] { run(); })
{
}

StoreWriter::~StoreWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void StoreWriter::submit(StoreWrite write)
{
    {
        const std::lock_guard lock(m_mutex);
        // A keep-aside asked for by the snapshot being replaced is still owed.
        if (m_waiting)
            write.keepAsideFirst = write.keepAsideFirst || m_waiting->keepAsideFirst;
        // A snapshot still waiting is replaced and gets no result: with A being written,
        // submitting B and then C writes A and C only.
        m_waiting = std::move(write);
    }
    m_wake.notify_all();
}

void StoreWriter::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_waiting && !m_writing; });
}

bool StoreWriter::waitUntilIdle(std::chrono::milliseconds bound)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, bound, [this] { return !m_waiting && !m_writing; });
}

std::vector<StoreWriteResult> StoreWriter::takeResults()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void StoreWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_waiting || m_stopping; });
        // Tested before stopping, so a snapshot submitted before destruction is still written.
        if (!m_waiting)
            return; // stopping, and everything is written
        const StoreWrite write = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        lock.unlock();
        StoreWriteResult result = perform(write);
        lock.lock();
        // Stored before m_writing falls, so whoever waitUntilIdle() releases finds this result in
        // takeResults().
        m_results.push_back(std::move(result));
        m_writing = false;
        if (!m_waiting)
            m_idle.notify_all();
        // The callback runs unlocked, so it can call takeResults() without deadlock; a waiter may
        // wake before it has run.
        lock.unlock();
        if (m_finished)
            m_finished();
        lock.lock();
    }
}

StoreWriteResult StoreWriter::perform(const StoreWrite &write)
{
    StoreWriteResult result;
    if (write.keepFileUntouched) {
        result.why = QStringLiteral("the file there is left as it is in this run");
        return result;
    }
    if (write.mayWrite && !write.mayWrite()) {
        result.why = QStringLiteral("another run of the game has the data folder now");
        result.refusedToOtherRun = true;
        return result;
    }
    const QString folder = QFileInfo(write.path).absolutePath();
    // Looked up before makeFolder(), after which the folder exists either way.
    const bool hadFolder = QFileInfo(folder).isDir();
    if (!PrivateFiles::makeFolder(folder)) {
        result.why = QStringLiteral("cannot make the folder %1").arg(folder);
        return result;
    }
    result.madeFolder = !hadFolder;
    m_keepAsideOwed = m_keepAsideOwed || write.keepAsideFirst;
    if (m_keepAsideOwed && QFileInfo::exists(write.path)) {
        QString why;
        const QString aside = PrivateFiles::keepAside(write.path, StoreFiles::keptAsideLabel, PrivateFiles::Keep::Copy,
                                                      &why);
        if (aside.isEmpty()) {
            result.why = QStringLiteral("cannot keep the file as found aside (%1)").arg(why);
            return result;
        }
        result.keptAsideAt = aside;
    }
    // A failed copy returns before this, so the next write owes it still.
    m_keepAsideOwed = false;
    result.succeeded = PrivateFiles::writeWhole(write.path, write.bytes, &result.why, write.links);
    return result;
}

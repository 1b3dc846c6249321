#pragma once

#include "PrivateFiles.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace StoreFiles {
// What names a copy of the store file kept aside, after the file's name and before the time.
inline const QString keptAsideLabel = QStringLiteral(".damaged-");
} // namespace StoreFiles

// One snapshot of the store file to be written whole.
struct StoreWrite
{
    QString path;
    QByteArray bytes;
    // The file as it is must go aside before this write replaces it.
    bool keepAsideFirst = false;
    // This run never writes over the file there.
    bool keepFileUntouched = false;
    // Whether a link in the file's place is written through or moved aside.
    PrivateFiles::Links links = PrivateFiles::Links::Follow;
    // Asked on the writer's thread just before the write: false when this run may no longer
    // write the file (another run has its folder). None: always.
    std::function<bool()> mayWrite;
};

struct StoreWriteResult
{
    bool succeeded = false;
    QString why;
    // Where the file as found was copied before this write, if that happened now.
    QString keptAsideAt;
    // The file's folder was missing, and this write made it.
    bool madeFolder = false;
    // The write was refused: another run has the file's folder.
    bool refusedToOtherRun = false;
};

// Writes store snapshots on a thread of its own, strictly in order: a newer snapshot
// replaces one still waiting, never one being written. The disk's slow parts (the
// write, the flush to storage and the rename) so never hold up the screen.
class StoreWriter
{
public:
    // `finished` is called on the writer's thread after each write, to say results wait.
    explicit StoreWriter(std::function<void()> finished);
    // Writes what is still waiting, then stops.
    ~StoreWriter();

    StoreWriter(const StoreWriter &) = delete;
    StoreWriter &operator=(const StoreWriter &) = delete;

    void submit(StoreWrite write);
    // Returns once nothing waits and nothing is being written.
    void waitUntilIdle();
    // The same, waiting at most `bound`; false when a write is still waiting or under way
    // then (it goes on).
    bool waitUntilIdle(std::chrono::milliseconds bound);
    // The results of the writes done since the last call, oldest first.
    std::vector<StoreWriteResult> takeResults();

private:
    void run();
    StoreWriteResult perform(const StoreWrite &write);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<StoreWrite> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    // A keep-aside that was asked for and has not succeeded yet: every later write owes it
    // first. Touched by the writer's thread alone.
    bool m_keepAsideOwed = false;
    std::vector<StoreWriteResult> m_results;
    std::function<void()> m_finished;
    std::thread m_thread;
};

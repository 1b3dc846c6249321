#include "GameKeyNames.h"
#include "StoreContents.h"
#include "TestGame.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A disk whose flushes to storage wait while the test holds them, as a slow or busy disk's
// do: this program's own fdatasync and fsync stand in for the C library's, so every sync in
// the process (the store writer's through QSaveFile among them) comes here first.
class SlowDisk
{
public:
    static SlowDisk &instance()
    {
        // Never destroyed: a sync may come from any thread until the very end.
        static SlowDisk *const disk = new SlowDisk;
        return *disk;
    }
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    // A held sync lets go by itself after this long, so a game that waits for the disk on its
    // own thread fails the test instead of hanging it.
    static constexpr auto safety = 8s;
    void sync()
    {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait_for(lock, safety, [this] { return !m_held; });
        --m_waiting;
        ++m_finished;
    }
    int waiting()
    {
        const std::lock_guard lock(m_mutex);
        return m_waiting;
    }
    int finished()
    {
        const std::lock_guard lock(m_mutex);
        return m_finished;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_waiting = 0;
    int m_finished = 0;
};

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd)
{
    SlowDisk::instance().sync();
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int fsync(int fd)
{
    SlowDisk::instance().sync();
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

// Leaving the foreground on a slow disk: the store goes to its writer and the game's thread
// goes on at once; closing waits for the disk within a bound and says so on the terminal.
class SlowDiskTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    SlowDisk &disk = SlowDisk::instance();
    std::unique_ptr<TestGame> game;

    // A game started and its start-up files written, with the sound switched off in memory.
    bool startAndChangeTheSound()
    {
        game = std::make_unique<TestGame>();
        game->app().initialize();
        game->app().rating().flush();
        game->store().write(StoreKey::soundOn, StoreKey::soundOffValue);
        return game->store().keys().size() == 12;
    }
    QString soundOnDisk() const { return PropertyStore(game->store().filePath()).read(StoreKey::soundOn).text(); }

private slots:
    void init() { TestGame::useTemporaryDataFolder(dir); }
    void cleanup()
    {
        disk.release();
        game.reset();
    }

    void leavingTheForegroundNeverWaitsForTheDisk()
    {
        QVERIFY(startAndChangeTheSound());
        disk.hold();
        const int finishedBefore = disk.finished();
        game->app().theDeactivateHandler();
        QCOMPARE(disk.finished(), finishedBefore); // back before the disk was done
        QTRY_COMPARE(disk.waiting(), 1);           // the write is at the disk, held there
        // Coming back and leaving again meanwhile does not wait either; its snapshot waits its turn.
        game->app().theActivateHandler();
        game->store().write(StoreKey::roundsPlayed, 7);
        game->app().theDeactivateHandler();
        QCOMPARE(disk.finished(), finishedBefore);

        disk.release();
        QVERIFY(game->app().finishSaving());
        QCOMPARE(soundOnDisk(), StoreKey::soundOffValue);
        QCOMPARE(*PropertyStore(game->store().filePath()).read(StoreKey::roundsPlayed).toWholeNumber(), 7);
    }

    void aCloseWaitsForASlowDiskAndSaysSo()
    {
        QVERIFY(startAndChangeTheSound());
        disk.hold();
        game->app().theDeactivateHandler();
        QTRY_COMPARE(disk.waiting(), 1);
        // The disk finishes well after the close's patience has run out.
        std::thread slowDisk([this] {
            std::this_thread::sleep_for(500ms);
            disk.release();
        });
        QTest::ignoreMessage(QtWarningMsg, "quibbet: waiting for the disk to finish saving the game");
        const bool finished = game->app().finishSaving(100ms, 60s);
        slowDisk.join();
        QVERIFY(finished);
        QCOMPARE(soundOnDisk(), StoreKey::soundOffValue);
    }

    void aDiskThatNeverFinishesEndsTheWaitAtItsBound()
    {
        QVERIFY(startAndChangeTheSound());
        disk.hold();
        game->app().theDeactivateHandler();
        QTRY_COMPARE(disk.waiting(), 1);
        QTest::ignoreMessage(QtWarningMsg, "quibbet: waiting for the disk to finish saving the game");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quibbet: the disk has not finished "
                                                                             "saving the game within 0 seconds")));
        QVERIFY(!game->app().finishSaving(50ms, 300ms));
        QCOMPARE(disk.waiting(), 1); // the write is still going on, as a game ending now leaves it
    }
};

QTEST_MAIN(SlowDiskTest)
#include "tst_slowdisk.moc"

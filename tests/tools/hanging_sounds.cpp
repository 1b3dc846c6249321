// A sound plugin whose factory waits as a sound server that never answers makes Qt
// Multimedia wait: until the test lets it go (quibbet_release_hanging_sounds). What it
// makes then counts the sounds it is asked to play.
#include "app/platform/SoundOutput.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<bool> released{false};
std::atomic<int> played{0};
std::atomic<int> outputsLeft{0};
std::atomic<int> outputsMade{0};

class CountingOutput final : public SoundOutput
{
public:
    CountingOutput()
    {
        ++outputsMade;
        ++outputsLeft;
    }
    ~CountingOutput() override { --outputsLeft; }
    void play(GameSound) override { ++played; }
};
} // namespace

extern "C" Q_DECL_EXPORT void quibbet_release_hanging_sounds()
{
    released = true;
}
extern "C" Q_DECL_EXPORT int quibbet_hanging_sounds_played()
{
    return played;
}
extern "C" Q_DECL_EXPORT int quibbet_hanging_sounds_made()
{
    return outputsMade;
}
extern "C" Q_DECL_EXPORT int quibbet_hanging_sounds_outputs()
{
    return outputsLeft;
}

class HangingSounds final : public QObject, public SoundOutputFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutputFactory_iid)
    Q_INTERFACES(SoundOutputFactory)
public:
    std::unique_ptr<SoundOutput> makeSoundOutput() override
    {
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return std::make_unique<CountingOutput>();
    }
};

#include "hanging_sounds.moc"

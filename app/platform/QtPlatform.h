#pragma once

#include "framework/Platform.h"
#include "framework/Scheduler.h"
#include "rules/RandomSource.h"

#include <QStringList>

#include <chrono>

#include <memory>

class QtRandomSource final : public RandomSource
{
public:
    double next() override;
};

class DesktopBrowserOpener final : public BrowserOpener
{
public:
    void open(const QUrl &address) override;
};

struct SoundLine;

// Owned by the application, so a sound outlives the screen that started it. The sounds come
// from the sound plugin (SoundOutput.h), looked for in `folders` in order, or built in.
//
// Nothing of the sound system runs on the game's thread: the plugin is loaded, the sound
// server reached and the sounds played on a thread of the player's own. A sound server that
// does not answer within a second of being asked leaves the game silent for the run (said once
// on the terminal; the next start tries again), and the thread, which may wait for it for
// ever, is left behind when the game ends.
class QtSoundPlayer final : public SoundPlayer
{
public:
    explicit QtSoundPlayer(Scheduler &scheduler, QStringList folders = pluginFolders());
    // stop()s the thread, or leaves it behind.
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer &) = delete;
    QtSoundPlayer &operator=(const QtSoundPlayer &) = delete;

    // Where the plugin is: beside the program in a build, where the package installs it
    // (relative to the program, so an installation can move as a whole).
    static QStringList pluginFolders();
    // How long the sound server has to answer.
    static constexpr std::chrono::milliseconds serverPatience{1000};

    // Starts loading the plugin, reaching the sound server and loading both sounds, on the
    // sound thread; returns at once. Called once the first screen shows, and only when the
    // sound is switched on, so a start neither waits for it nor, silent, touches the sound
    // system; play() does it when it has not been done. Without the plugin or the server the
    // game plays on without sound, once said on the terminal.
    void prepare();
    // The sounds are ready and play.
    bool hasSound() const { return m_state == State::Ready; }
    // Given up: no sound in this run.
    bool isSilent() const { return m_state == State::Silent; }
    void play(GameSound sound) override;

    // Ends the sound thread: true when it has ended (or never ran), false when it is held by
    // the sound system and was left behind. Then the process must end without running the
    // static destructors (std::_Exit), which could wait for what holds that thread.
    bool stop();

private:
    enum class State { Idle, Preparing, Ready, Silent };
    void reached(bool made, const QString &why);
    void goSilent(const char *why);

    Scheduler &m_scheduler;
    QStringList m_folders;
    State m_state = State::Idle;
    SoundLine *m_line = nullptr;
    std::unique_ptr<ScheduledTask> m_patience;
};

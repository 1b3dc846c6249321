#pragma once

#include "framework/Platform.h"
#include "rules/RandomSource.h"

#include <QStringList>

#include <memory>

class SoundOutput;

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

// Owned by the application, so a sound outlives the screen that started it. The sounds come
// from the sound plugin (SoundOutput.h), looked for in `folders` in order, or built in.
class QtSoundPlayer final : public SoundPlayer
{
public:
    explicit QtSoundPlayer(QStringList folders = pluginFolders());
    ~QtSoundPlayer() override;
    // Where the plugin is: beside the program in a build, where the package installs it
    // (relative to the program, so an installation can move as a whole).
    static QStringList pluginFolders();
    // Loads the plugin, reaches the sound server and loads both sounds. Made once the first
    // screen shows, so the start does not wait for any of it and the first sound does not
    // wait at all; play() does it on the spot when it has not been done. Without the plugin
    // the game plays on without sound, once said on the terminal.
    void prepare();
    bool hasSound() const { return m_output != nullptr; }
    void play(GameSound sound) override;

private:
    QStringList m_folders;
    bool m_prepared = false;
    std::unique_ptr<SoundOutput> m_output;
};

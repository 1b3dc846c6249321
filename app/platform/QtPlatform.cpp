#include "app/platform/QtPlatform.h"

#include "app/platform/SoundOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QPluginLoader>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <functional>
#include <utility>

double QtRandomSource::next()
{
    // The result is at least 0 and always below 1.
    return QRandomGenerator::global()->generateDouble();
}

void DesktopBrowserOpener::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

// The sound system's side of a player: a thread of its own with the plugin's output. It
// outlives the player when the sound system holds that thread.
struct SoundLine
{
    QThread thread;
    QObject worker;   // on `thread`: what is queued to it runs there
    QObject reporter; // on the game's thread: what the sound thread tells is queued to it
    // The game's thread alone; emptied when the player goes.
    std::function<void()> onLoaded;
    std::function<void(bool, QString)> onReached;
    // The sound thread alone.
    std::unique_ptr<SoundOutput> output;
    std::atomic<bool> muted{false};
    std::atomic<bool> setUp{false}; // the factory has returned (or there was none)
    SoundLine *nextLeftBehind = nullptr;
};

namespace {

// Lines whose thread the sound system held when their player went: never freed, since that
// thread may still come back to them.
SoundLine *leftBehind = nullptr;

// Runs `step` on the game's thread.
void tell(SoundLine *line, std::function<void(SoundLine &)> step)
{
    QMetaObject::invokeMethod(
        &line->reporter, [line, step = std::move(step)] { step(*line); }, Qt::QueuedConnection);
}

// On the sound thread: the plugin, then the sound server and both sounds.
void setUpSounds(SoundLine *line, const QStringList &folders)
{
    SoundOutputFactory *factory = nullptr;
    for (QObject *plugin : QPluginLoader::staticInstances())
        if ((factory = qobject_cast<SoundOutputFactory *>(plugin)))
            break;
    QStringList failures;
    for (const QString &folder : folders) {
        if (factory)
            break;
        QPluginLoader loader(folder + QStringLiteral("/quibbet_sounds"));
        factory = qobject_cast<SoundOutputFactory *>(loader.instance());
        if (!factory)
            failures << loader.errorString();
    }
    if (!factory) {
        line->setUp = true;
        const QString why =
            QStringLiteral("its sound plugin was not found (%1)").arg(failures.join(QStringLiteral("; ")));
        tell(line, [why](SoundLine &l) {
            if (l.onReached)
                l.onReached(false, why);
        });
        return;
    }
    tell(line, [](SoundLine &l) {
        if (l.onLoaded)
            l.onLoaded();
    });
    line->output = factory->makeSoundOutput(); // where a sound server can keep it waiting
    line->setUp = true;
    const bool made = line->output != nullptr;
    tell(line, [made](SoundLine &l) {
        if (l.onReached)
            l.onReached(made, QStringLiteral("its sound plugin made no sound output"));
    });
}

} // namespace

QtSoundPlayer::QtSoundPlayer(Scheduler &scheduler, QStringList folders)
    : m_scheduler(scheduler), m_folders(std::move(folders))
{
}

QtSoundPlayer::~QtSoundPlayer()
{
    stop();
}

QStringList QtSoundPlayer::pluginFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, program + QStringLiteral("/" QUIBBET_SOUND_PLUGIN_FOLDER)};
}

void QtSoundPlayer::prepare()
{
    if (m_state != State::Idle)
        return;
    m_state = State::Preparing;
    m_line = new SoundLine;
    m_line->thread.setObjectName(QStringLiteral("quibbet sounds"));
    m_line->worker.moveToThread(&m_line->thread);
    // The patience starts once the plugin is in: loading it is the disk's work, which a phone
    // may take its time over; the wait that can last for ever is the sound server's.
    m_line->onLoaded = [this] {
        m_patience = m_scheduler.singleShot(serverPatience, [this] {
            if (m_state == State::Preparing)
                goSilent("the sound server did not answer within a second");
        });
    };
    m_line->onReached = [this](bool made, const QString &why) { reached(made, why); };
    m_line->thread.start();
    QMetaObject::invokeMethod(
        &m_line->worker, [line = m_line, folders = m_folders] { setUpSounds(line, folders); }, Qt::QueuedConnection);
}

void QtSoundPlayer::reached(bool made, const QString &why)
{
    if (m_state != State::Preparing)
        return; // too late: the game has gone on without sound
    m_patience.reset();
    if (made)
        m_state = State::Ready;
    else
        goSilent(qPrintable(why));
}

void QtSoundPlayer::goSilent(const char *why)
{
    m_state = State::Silent;
    m_patience.reset();
    if (m_line)
        m_line->muted = true;
    qWarning("quibbet: the game plays without sound: %s", why);
}

void QtSoundPlayer::play(GameSound sound)
{
    prepare();
    if (m_state != State::Preparing && m_state != State::Ready)
        return;
    // Queued behind the set-up while it runs: the first sound waits for it there, not here.
    QMetaObject::invokeMethod(
        &m_line->worker,
        [line = m_line, sound] {
            if (line->output && !line->muted)
                line->output->play(sound);
        },
        Qt::QueuedConnection);
}

bool QtSoundPlayer::stop()
{
    m_patience.reset();
    if (m_state != State::Idle)
        m_state = State::Silent;
    SoundLine *line = std::exchange(m_line, nullptr);
    if (!line)
        return true;
    line->onLoaded = nullptr;
    line->onReached = nullptr;
    line->muted = true;
    // The sounds go on their own thread, once it is free; then it ends.
    QMetaObject::invokeMethod(
        &line->worker,
        [line] {
            line->output.reset();
            line->thread.quit();
        },
        Qt::QueuedConnection);
    // A thread the sound server still holds is not waited for: it may never come back.
    if (line->setUp && line->thread.wait(QDeadlineTimer(500))) {
        delete line;
        return true;
    }
    line->nextLeftBehind = leftBehind;
    leftBehind = line;
    return false;
}

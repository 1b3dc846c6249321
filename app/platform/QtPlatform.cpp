/*
 * Carries out the game's random, browser and sound interfaces with Qt. For sound, prepare()
 * searches once for a plugin, those built in before those in the folders, and play() passes sounds
 * to the output it made, if any.
 */
#include "app/platform/QtPlatform.h"

#include "app/platform/SoundOutput.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPluginLoader>
#include <QRandomGenerator>

double QtRandomSource::next()
{
    // The result is at least 0 and always below 1.
    return QRandomGenerator::global()->generateDouble();
}

void DesktopBrowserOpener::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

QtSoundPlayer::QtSoundPlayer(QStringList folders) : m_folders(std::move(folders)) {}
// Defined here because unique_ptr needs the complete SoundOutput to delete it, and the header only
// forward-declares it.
QtSoundPlayer::~QtSoundPlayer() = default;

QStringList QtSoundPlayer::pluginFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, program + QStringLiteral("/" QUIBBET_SOUND_PLUGIN_FOLDER)};
}

void QtSoundPlayer::prepare()
{
    if (m_prepared)
        return;
    // Set before the search, so a failed one is neither repeated nor warned about again at the
    // next sound.
    m_prepared = true;
    const auto make = [this](QObject *plugin) {
        // A null plugin, from a failed load, casts to null and the search moves on.
        if (auto *factory = qobject_cast<SoundOutputFactory *>(plugin))
            m_output = factory->makeSoundOutput();
        return m_output != nullptr;
    };
    for (QObject *plugin : QPluginLoader::staticInstances())
        if (make(plugin))
            return;
    QStringList failures;
    for (const QString &folder : std::as_const(m_folders)) {
        // The library stays loaded after this loader is destroyed, so the output's code remains
        // valid.
        QPluginLoader loader(folder + QStringLiteral("/quibbet_sounds"));
        if (make(loader.instance()))
            return;
        failures << loader.errorString();
    }
    qWarning("quibbet: the game plays without sound: its sound plugin was not found (%s)",
             qPrintable(failures.join(QStringLiteral("; "))));
}

void QtSoundPlayer::play(GameSound sound)
{
    prepare();
    if (m_output)
        m_output->play(sound);
}

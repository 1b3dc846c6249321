#include "app/platform/QtPlatform.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QSoundEffect>

double QtRandomSource::next()
{
    return QRandomGenerator::global()->generateDouble();
}

void DesktopBrowserOpener::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::prepare()
{
    if (m_win)
        return;
    m_win = std::make_unique<QSoundEffect>();
    m_win->setSource(QUrl(QStringLiteral("qrc:/assets/sounds/win.wav")));
    m_lose = std::make_unique<QSoundEffect>();
    m_lose->setSource(QUrl(QStringLiteral("qrc:/assets/sounds/lose.wav")));
}

void QtSoundPlayer::play(GameSound sound)
{
    prepare();
    (sound == GameSound::Win ? *m_win : *m_lose).play();
}

#include "app/platform/QtPlatform.h"

#include <QDesktopServices>
#include <QRandomGenerator>

double QtRandomSource::next()
{
    return QRandomGenerator::global()->generateDouble();
}

void DesktopBrowserOpener::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

QtSoundPlayer::QtSoundPlayer()
{
    m_win.setSource(QUrl(QStringLiteral("qrc:/assets/sounds/win.wav")));
    m_lose.setSource(QUrl(QStringLiteral("qrc:/assets/sounds/lose.wav")));
}

void QtSoundPlayer::play(GameSound sound)
{
    QSoundEffect &effect = sound == GameSound::Win ? m_win : m_lose;
    effect.play();
}

#include "app/platform/MultimediaSounds.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QUrl>

namespace {

class Effects final : public SoundOutput
{
public:
    Effects()
    {
        // The program's own resources: a plugin loaded into it reads them as the program does.
        m_win.setSource(QUrl(QStringLiteral("qrc:/assets/sounds/win.wav")));
        m_lose.setSource(QUrl(QStringLiteral("qrc:/assets/sounds/lose.wav")));
    }
    void play(GameSound sound) override { (sound == GameSound::Win ? m_win : m_lose).play(); }

    // Until both sounds are loaded and have their output, which is where the sound server is
    // reached (or have failed): a server that never answers keeps this thread here.
    void waitUntilSettled()
    {
        QEventLoop loop;
        const auto check = [&] {
            if (settled())
                loop.quit();
        };
        QObject::connect(&m_win, &QSoundEffect::statusChanged, &loop, check);
        QObject::connect(&m_lose, &QSoundEffect::statusChanged, &loop, check);
        if (!settled())
            loop.exec();
    }

private:
    static bool settled(const QSoundEffect &effect)
    {
        return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error;
    }
    bool settled() const { return settled(m_win) && settled(m_lose); }

    QSoundEffect m_win;
    QSoundEffect m_lose;
};

} // namespace

std::unique_ptr<SoundOutput> MultimediaSounds::makeSoundOutput()
{
    auto effects = std::make_unique<Effects>();
    effects->waitUntilSettled();
    return effects;
}

#include "app/platform/MultimediaSounds.h"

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

private:
    QSoundEffect m_win;
    QSoundEffect m_lose;
};

} // namespace

std::unique_ptr<SoundOutput> MultimediaSounds::makeSoundOutput()
{
    return std::make_unique<Effects>();
}

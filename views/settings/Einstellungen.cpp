#include "views/settings/Einstellungen.h"

#include "framework/ScreenMetrics.h"
#include "framework/Services.h"
#include "models/Models.h"
#include "views/ScreenNames.h"

#include <algorithm>

namespace {
// The design is 800 units wide. A turned screen holds it to 640 units of the body's
// height, so the switch keeps about its size and stays in the body.
constexpr qreal designWidth = 800;
constexpr qreal designHeight = 640;
// The switch picture is twice as wide as high.
constexpr qreal switchWidth = 240;
constexpr qreal switchHeight = 120;
constexpr qreal switchTop = 90;
constexpr qreal captionGap = 24;
constexpr qreal captionHeight = 64;
} // namespace

EinstellungenLayout EinstellungenLayout::forScreen(qreal width, qreal height)
{
    EinstellungenLayout l;
    const qreal body = std::max(0.0, height - ScreenMetrics::actionBarHeightFor(height));
    const qreal s = DesignCanvas{designWidth, designHeight}.scaleIn({width, body});
    l.scaleFaktor = s;
    l.soundAnAus = QRectF((width - switchWidth * s) / 2, switchTop * s, switchWidth * s, switchHeight * s);
    l.caption = QRectF(0, l.soundAnAus.bottom() + captionGap * s, width, captionHeight * s);
    l.captionFont = 44 * s;
    return l;
}

Einstellungen::Einstellungen(Services &services, const QVariant &dataValue)
    : Screen(services, dataValue), m_soundAnAus(services.scheduler)
{
    // Whoever changes the setting, the switch and its caption follow.
    connect(&services.models.settings, &Settings::soundOnChanged, this, &Einstellungen::soundOnChanged);
}

void Einstellungen::setUp()
{
    setEinstellungen();
}

void Einstellungen::setEinstellungen()
{
    m_soundAnAus.jump(soundOn() ? SoundSwitchClip::onFrame : SoundSwitchClip::offFrame);
}

void Einstellungen::soundAnAus_clickHandler()
{
    if (!acceptsInput())
        return;
    // Not saved here: the store's next save takes it along.
    const bool on = !soundOn();
    models().settings.setSoundOn(on);
    m_soundAnAus.playTo(on ? SoundSwitchClip::onFrame : SoundSwitchClip::offFrame);
}

QString Einstellungen::soundState() const
{
    return soundOn() ? QStringLiteral("på") : QStringLiteral("av");
}

QString Einstellungen::caption() const
{
    return QStringLiteral("Lyd ") + soundState();
}

void Einstellungen::layOut()
{
    setLayout(m_layout, EinstellungenLayout::forScreen(metrics()->width(), metrics()->height()));
}

void Einstellungen::onLeft()
{
    m_soundAnAus.stop();
}

bool Einstellungen::soundOn() const
{
    return models().settings.soundOn();
}

QString Einstellungen::backTarget() const
{
    return ScreenName::quibbet_esHomeView;
}

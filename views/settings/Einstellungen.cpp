#include "views/settings/Einstellungen.h"

#include "framework/ScreenMetrics.h"
#include "framework/ScreenNames.h"
#include "framework/ScreenTitles.h"
#include "framework/Services.h"
#include "store/PropertyStore.h"
#include "store/StoreKeys.h"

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

bool storedOn(const PropertyStore &store)
{
    // Only the exact text "ja" means on.
    return store.read(StoreKey::soundOn).text() == StoreKey::soundOnValue;
}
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
}

void Einstellungen::setUp()
{
    setEinstellungen();
}

void Einstellungen::setEinstellungen()
{
    const bool on = storedOn(store());
    m_soundAnAus.jump(on ? SoundSwitchClip::onFrame : SoundSwitchClip::offFrame);
    show(on);
}

void Einstellungen::soundAnAus_clickHandler()
{
    if (!acceptsInput())
        return;
    // Not saved here: the store's next save takes it along.
    if (storedOn(store())) {
        m_soundAnAus.playTo(SoundSwitchClip::offFrame);
        store().write(StoreKey::soundOn, StoreKey::soundOffValue);
        show(false);
    } else {
        store().write(StoreKey::soundOn, StoreKey::soundOnValue);
        m_soundAnAus.playTo(SoundSwitchClip::onFrame);
        show(true);
    }
}

void Einstellungen::backButton_clickHandler()
{
    replaceWith(ScreenName::home, {}, Slide::Back);
}

QString Einstellungen::title() const
{
    return ScreenTitle::of(ScreenName::settings);
}

QString Einstellungen::soundState() const
{
    return m_soundOn ? QStringLiteral("på") : QStringLiteral("av");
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

void Einstellungen::show(bool on)
{
    if (on == m_soundOn)
        return;
    m_soundOn = on;
    emit soundOnChanged();
}

QString Einstellungen::backTarget() const
{
    return ScreenName::home;
}

#pragma once

#include "framework/Screen.h"
#include "models/Models.h"
#include "views/settings/SoundSwitchClip.h"

#include <QRectF>

// Where the settings screen's switch and its caption go, in pixels of the body
// below the action bar: at the top, centred, in units of the width / 800.
struct EinstellungenLayout
{
    Q_GADGET
    QML_VALUE_TYPE(einstellungenLayout)
    Q_PROPERTY(QRectF soundAnAus MEMBER soundAnAus CONSTANT)
    Q_PROPERTY(QRectF caption MEMBER caption CONSTANT)
    Q_PROPERTY(qreal captionFont MEMBER captionFont CONSTANT)
public:
    // Laid out for a window of this size, below its action bar.
    static EinstellungenLayout forScreen(qreal width, qreal height);

    qreal scaleFaktor = 1;
    QRectF soundAnAus, caption;
    qreal captionFont = 0;

    friend bool operator==(const EinstellungenLayout &, const EinstellungenLayout &) = default;
};

// The settings screen: the game's sounds on or off, as a switch that always shows
// what the store holds. A tap writes the new value; the next save makes it
// permanent, at the latest when the game leaves the foreground or closes.
class Einstellungen : public Screen
{
    Q_OBJECT
    // The look is views/settings/Einstellungen.qml; the type has its own name beside it.
    QML_NAMED_ELEMENT(EinstellungenScreen)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Innstillinger")
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY soundOnChanged)
    // The settings themselves, which the switch shows.
    Q_PROPERTY(Settings *settings READ settings CONSTANT)
    // "på" or "av": the switch's state as a screen reader says it.
    Q_PROPERTY(QString soundState READ soundState NOTIFY soundOnChanged)
    // "Lyd på" or "Lyd av", under the switch.
    Q_PROPERTY(QString caption READ caption NOTIFY soundOnChanged)
    Q_PROPERTY(SoundSwitchClip *soundAnAus READ soundAnAus CONSTANT)
    Q_PROPERTY(EinstellungenLayout layout READ layout NOTIFY layoutChanged)
public:
    Einstellungen(Services &services, const QVariant &dataValue);

    void setUp() override;
    // Shows the switch as the store holds it.
    void setEinstellungen();

    // A tap on the switch: "ja" becomes "nein", anything else becomes "ja".
    Q_INVOKABLE void soundAnAus_clickHandler();
    QString backTarget() const override;
    bool soundOn() const;
    Settings *settings() const { return &models().settings; }
    QString soundState() const;
    QString caption() const;
    SoundSwitchClip *soundAnAus() { return &m_soundAnAus; }
    EinstellungenLayout layout() const { return m_layout; }

signals:
    void soundOnChanged();

protected:
    void layOut() override;
    void onLeft() override;

private:
    SoundSwitchClip m_soundAnAus;
    EinstellungenLayout m_layout;
};

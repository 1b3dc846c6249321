#pragma once

#include "app/platform/SoundOutput.h"

#include <QObject>

// The sound plugin: the win and lose sounds as two QSoundEffects.
class MultimediaSounds final : public QObject, public SoundOutputFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutputFactory_iid)
    Q_INTERFACES(SoundOutputFactory)
public:
    std::unique_ptr<SoundOutput> makeSoundOutput() override;
};

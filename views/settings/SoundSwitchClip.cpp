#include "views/settings/SoundSwitchClip.h"

#include <algorithm>
#include <cmath>

namespace {
// The knob sets off gently, moves briskly and settles gently.
qreal easeInOut(qreal t)
{
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

qreal clamped(qreal frame)
{
    return std::clamp(frame, qreal(SoundSwitchClip::onFrame), qreal(SoundSwitchClip::offFrame));
}
} // namespace

SoundSwitchClip::SoundSwitchClip(Scheduler &scheduler, QObject *parent)
    : FrameClip(scheduler, framesPerSecond, onFrame, parent)
{
}

int SoundSwitchClip::frame() const
{
    return int(std::lround(position()));
}

qreal SoundSwitchClip::offness() const
{
    return easeInOut((position() - onFrame) / (offFrame - onFrame));
}

void SoundSwitchClip::jump(int frame)
{
    holdAt(clamped(frame));
}

void SoundSwitchClip::playTo(int frame)
{
    // A tap while it plays turns it round from where it is.
    playTowards(clamped(frame));
}

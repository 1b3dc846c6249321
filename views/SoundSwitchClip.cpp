/*
 * Slides a switch between its on and off frames, in either direction. Position and target are the
 * shared state: playTo() sets the target and starts a ticker if none is running, and each tick
 * moves the position one step closer until they are equal. Jumping drops the ticker and sets both
 * at once.
 */
#include "SoundSwitchClip.h"

#include "app/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal framesPerTick = qreal(SoundSwitchClip::framesPerSecond) * SoundSwitchClip::tickInterval.count() / 1000;

// The knob sets off gently, moves briskly and settles gently.
qreal easeInOut(qreal t)
{
    // Two cubic halves that meet at 0.5: 0.25 gives 0.0625 and 0.75 gives 0.9375.
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

qreal clamped(qreal frame)
{
    return std::clamp(frame, qreal(SoundSwitchClip::onFrame), qreal(SoundSwitchClip::offFrame));
}
} // namespace

SoundSwitchClip::SoundSwitchClip(Scheduler &scheduler, QObject *parent) : QObject(parent), m_scheduler(scheduler) {}

SoundSwitchClip::~SoundSwitchClip() = default;

int SoundSwitchClip::frame() const
{
    return int(std::lround(m_position));
}

qreal SoundSwitchClip::offness() const
{
    // 0 at the on frame and 1 at the off frame.
    return easeInOut((m_position - onFrame) / (offFrame - onFrame));
}

void SoundSwitchClip::jump(int frame)
{
    m_ticker.reset();
    m_target = clamped(frame);
    moveTo(m_target);
    setPlaying(false);
}

void SoundSwitchClip::playTo(int frame)
{
    m_target = clamped(frame);
    // Exact comparison works because the position only ever takes clamped targets or steps capped
    // at one.
    if (m_position == m_target) {
        m_ticker.reset();
        setPlaying(false);
        return;
    }
    // A tap while it plays turns it round from where it is.
    if (!m_ticker || !m_ticker->isActive())
        m_ticker = m_scheduler.repeating(tickInterval, [this] { tick(); });
    setPlaying(true);
}

void SoundSwitchClip::stop()
{
    if (m_ticker)
        m_ticker->stop();
    setPlaying(false);
}

void SoundSwitchClip::tick()
{
    // The target is read afresh on each tick, so changing it midway reverses the motion without a
    // restart.
    const qreal next = m_position < m_target ? std::min(m_position + framesPerTick, m_target)
                                             : std::max(m_position - framesPerTick, m_target);
    moveTo(next);
    if (next == m_target) {
        // Stopped, not dropped: this runs inside the ticker's own callback.
        m_ticker->stop();
        setPlaying(false);
    }
}

void SoundSwitchClip::moveTo(qreal position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit drawingChanged();
}

void SoundSwitchClip::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

/*
 * Moves a position towards a target in fixed steps, one for each tick of the Scheduler.
 * playTowards starts the ticker and tick stops it on arrival. After construction the position and
 * the playing state change only through moveTo and setPlaying, which signal real changes alone.
 */
#include "views/shared/FrameClip.h"

#include "framework/Scheduler.h"

#include <algorithm>

// At 40 frames a second a 16 ms tick moves 0.64 of a frame, so ten frames take 16 ticks.
FrameClip::FrameClip(Scheduler &scheduler, int framesPerSecond, qreal startPosition, QObject *parent)
    : QObject(parent),
      m_scheduler(scheduler),
      m_framesPerTick(qreal(framesPerSecond) * tickInterval.count() / 1000),
      m_position(startPosition),
      m_target(startPosition)
{
}

FrameClip::~FrameClip() = default;

void FrameClip::holdAt(qreal position)
{
    m_ticker.reset();
    m_target = position;
    moveTo(position);
    setPlaying(false);
}

void FrameClip::playTowards(qreal target)
{
    m_target = target;
    if (m_position == m_target) {
        m_ticker.reset();
        setPlaying(false);
        return;
    }
    // A running ticker is kept, so a change of target goes on from the next tick due.
    if (!m_ticker || !m_ticker->isActive())
        m_ticker = m_scheduler.repeating(tickInterval, [this] { tick(); });
    setPlaying(true);
}

void FrameClip::stop()
{
    if (m_ticker)
        m_ticker->stop();
    setPlaying(false);
}

void FrameClip::tick()
{
    // Clamping the last step to the target makes the exact comparison below come true.
    const qreal next = m_position < m_target ? std::min(m_position + m_framesPerTick, m_target)
                                             : std::max(m_position - m_framesPerTick, m_target);
    moveTo(next);
    if (next == m_target) {
        // Stopped, not dropped: this runs inside the ticker's own callback.
        m_ticker->stop();
        setPlaying(false);
    }
}

void FrameClip::moveTo(qreal position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit drawingChanged();
}

void FrameClip::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

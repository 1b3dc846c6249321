/*
 * Plays a drawing one part at a time along a frame timeline. A fractional position is the shared
 * state: ticks advance it, and the frame number, each part's progress and completeness are derived
 * from it. Playing runs from a given frame to the end of the segment holding it and stops there,
 * while jumping shows a frame at once.
 */
#include "GallowsClip.h"

#include "app/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal framesPerTick = qreal(GallowsClip::framesPerSecond) * GallowsClip::tickInterval.count() / 1000;

// Strokes start briskly and settle gently into place.
qreal easeOut(qreal t)
{
    const qreal u = 1 - t;
    return 1 - u * u * u;
}
} // namespace

int GallowsClip::segmentOf(int frame)
{
    // 0 means the frame belongs to no segment, which play() takes as nothing to animate.
    if (frame < segmentStarts.front() || frame >= stillFrame)
        return 0;
    // Counts the starts at or before the frame, giving a number from 1: with starts 1, 11 and 21,
    // frame 11 is in segment 2.
    const auto after = std::upper_bound(segmentStarts.begin(), segmentStarts.end(), frame);
    return int(after - segmentStarts.begin());
}

int GallowsClip::segmentEnd(int segment)
{
    segment = std::clamp(segment, 1, partCount);
    // Segments count from 1 but the array from 0, so this index reads the next segment's start.
    return segment == partCount ? stillFrame - 1 : segmentStarts[std::size_t(segment)] - 1;
}

qreal GallowsClip::linearProgress(int part, qreal position)
{
    // From the still frame on, each part reports 0, so complete() is false there too.
    if (part < 1 || part > partCount || position >= stillFrame)
        return 0;
    const qreal start = segmentStarts[std::size_t(part - 1)];
    const qreal end = segmentEnd(part);
    // Each part must span at least two frames, or this would divide by zero.
    return std::clamp((position - start) / (end - start), qreal(0), qreal(1));
}

GallowsClip::GallowsClip(Scheduler &scheduler, QObject *parent) : QObject(parent), m_scheduler(scheduler) {}

GallowsClip::~GallowsClip() = default;

int GallowsClip::frame() const
{
    return int(std::floor(m_position));
}

QList<qreal> GallowsClip::partProgress() const
{
    QList<qreal> progress;
    progress.reserve(partCount);
    for (int part = 1; part <= partCount; ++part)
        progress.append(easeOut(linearProgress(part, m_position)));
    return progress;
}

bool GallowsClip::complete() const
{
    return linearProgress(partCount, m_position) >= 1;
}

void GallowsClip::jump(int frame)
{
    m_ticker.reset();
    moveTo(std::clamp(frame, 1, lastFrame));
    setPlaying(false);
}

void GallowsClip::play(int fromFrame)
{
    fromFrame = std::clamp(fromFrame, 1, lastFrame);
    // The old ticker goes before the position moves, so it can't advance the new run.
    m_ticker.reset();
    moveTo(fromFrame);
    m_holdAt = segmentOf(fromFrame) == 0 ? fromFrame : segmentEnd(segmentOf(fromFrame));
    if (fromFrame >= m_holdAt) {
        setPlaying(false);
        return;
    }
    setPlaying(true);
    m_ticker = m_scheduler.repeating(tickInterval, [this] { tick(); });
}

void GallowsClip::stop()
{
    if (m_ticker)
        m_ticker->stop();
    setPlaying(false);
}

void GallowsClip::tick()
{
    // Capped so that the last tick lands exactly on the hold frame.
    const qreal next = std::min(m_position + framesPerTick, m_holdAt);
    moveTo(next);
    if (next >= m_holdAt) {
        // Stopped, not dropped: this runs inside the ticker's own callback.
        m_ticker->stop();
        setPlaying(false);
    }
}

void GallowsClip::moveTo(qreal position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit drawingChanged();
}

void GallowsClip::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

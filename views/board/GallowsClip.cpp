/*
 * Maps a clip position to how far each part of the gallows is drawn. The segment table gives each
 * part its first and last frame, linearProgress measures the position between them, and
 * partProgress eases the result. jump holds a frame, while play runs on to the end of that frame's
 * segment.
 */
#include "views/board/GallowsClip.h"

#include <algorithm>
#include <cmath>

namespace {
// Strokes start briskly and settle gently into place.
qreal easeOut(qreal t)
{
    const qreal u = 1 - t;
    return 1 - u * u * u;
}
} // namespace

int GallowsClip::segmentOf(int frame)
{
    if (frame < segmentStarts.front() || frame >= stillFrame)
        return 0;
    // The first start beyond the frame has the segment's number as its index: frame 10 finds 18 at
    // index 2, so segment 2.
    const auto after = std::upper_bound(segmentStarts.begin(), segmentStarts.end(), frame);
    return int(after - segmentStarts.begin());
}

int GallowsClip::segmentEnd(int segment)
{
    segment = std::clamp(segment, 1, partCount);
    return segment == partCount ? stillFrame - 1 : segmentStarts[std::size_t(segment)] - 1;
}

qreal GallowsClip::linearProgress(int part, qreal position)
{
    // The still frame comes after the last segment, yet shows no part at all.
    if (part < 1 || part > partCount || position >= stillFrame)
        return 0;
    const qreal start = segmentStarts[std::size_t(part - 1)];
    const qreal end = segmentEnd(part);
    // Part 2 runs from 10 to 17, so position 13.5 gives 0.5, which easing turns into 0.875.
    return std::clamp((position - start) / (end - start), qreal(0), qreal(1));
}

GallowsClip::GallowsClip(Scheduler &scheduler, QObject *parent)
    : FrameClip(scheduler, framesPerSecond, stillFrame, parent)
{
}

int GallowsClip::frame() const
{
    return int(std::floor(position()));
}

QList<qreal> GallowsClip::partProgress() const
{
    QList<qreal> progress;
    progress.reserve(partCount);
    for (int part = 1; part <= partCount; ++part)
        progress.append(easeOut(linearProgress(part, position())));
    return progress;
}

bool GallowsClip::complete() const
{
    return linearProgress(partCount, position()) >= 1;
}

void GallowsClip::jump(int frame)
{
    holdAt(std::clamp(frame, 1, lastFrame));
}

void GallowsClip::play(int fromFrame)
{
    fromFrame = std::clamp(fromFrame, 1, lastFrame);
    holdAt(fromFrame);
    // The still frame has no segment, so it is its own target.
    playTowards(segmentOf(fromFrame) == 0 ? fromFrame : segmentEnd(segmentOf(fromFrame)));
}

#pragma once

#include "views/shared/FrameClip.h"

#include <QList>

#include <array>

// The gallows as a clip of 96 frames at 24 frames a second. Frames 1 to 95 draw
// the picture from nothing in ten segments, one part each; every segment holds its
// last frame by itself. Frame 96 is a still of the bare hill: a word with no wrong
// letters. The look draws each part as far as partProgress says, so it is sharp at
// any size and the clock stays in C++ where a test can move it.
class GallowsClip : public FrameClip
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game board")
    Q_PROPERTY(int frame READ frame NOTIFY drawingChanged)
    // How far each of the ten parts is drawn, 0 to 1 (eased), in drawing order:
    // post, beam, brace, rope, head, body, left arm, right arm, left leg, right leg.
    Q_PROPERTY(QList<qreal> partProgress READ partProgress NOTIFY drawingChanged)
    // The figure is complete: its face turns from a smile to an "oh".
    Q_PROPERTY(bool complete READ complete NOTIFY drawingChanged)
public:
    static constexpr int partCount = 10;
    static constexpr int lastFrame = 96;
    static constexpr int stillFrame = 96; // the hill alone, for a fresh word
    static constexpr int framesPerSecond = 24;
    static constexpr std::array<int, partCount> segmentStarts{1, 10, 18, 28, 38, 47, 57, 67, 77, 86};

    // The segment (1…10) a frame belongs to, or 0 for the still frame and frames out of range.
    static int segmentOf(int frame);
    // The frame a segment holds when it has played: the one before the next segment starts.
    static int segmentEnd(int segment);
    // How far part (1…10) is drawn at a clip position, before easing.
    static qreal linearProgress(int part, qreal position);

    explicit GallowsClip(Scheduler &scheduler, QObject *parent = nullptr);

    int frame() const;
    QList<qreal> partProgress() const;
    bool complete() const;

    // Shows this frame and holds it.
    void jump(int frame);
    // Shows this frame and plays on to the end of its segment, where it holds.
    void play(int fromFrame);
};

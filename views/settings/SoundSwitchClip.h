#pragma once

#include "views/shared/FrameClip.h"

// The sound switch as a clip of 11 frames: frame 1 shows it on, frame 11 off, and
// the frames between slide the knob across and turn the speaker's waves into a
// cross. It holds a frame, or plays from the frame it shows to another and holds
// that. The look draws the picture at the clip's position, which moves by
// fractions of a frame while it plays, and the clock is the Scheduler's.
class SoundSwitchClip : public FrameClip
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the settings screen")
    Q_PROPERTY(int frame READ frame NOTIFY drawingChanged)
    // How far the picture has turned from on (0) to off (1), eased: what the look draws.
    Q_PROPERTY(qreal offness READ offness NOTIFY drawingChanged)
public:
    static constexpr int onFrame = 1;
    static constexpr int offFrame = 11;
    // Ten steps from one end to the other take a quarter of a second.
    static constexpr int framesPerSecond = 40;

    explicit SoundSwitchClip(Scheduler &scheduler, QObject *parent = nullptr);

    // The whole frame nearest to the picture shown.
    int frame() const;
    qreal offness() const;

    // Shows this frame and holds it.
    void jump(int frame);
    // Plays from the frame shown now to this one and holds it there.
    void playTo(int frame);
};

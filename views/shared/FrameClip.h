#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

class Scheduler;
class ScheduledTask;

// A clip of numbered frames clocked by the Scheduler: it holds a position, or plays
// from the one it shows towards another at a fixed rate and holds there. While it
// plays it moves by fractions of a frame at every tick, so a look can draw smooth
// motion, and a test moves the clock by hand.
class FrameClip : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
public:
    // The screen is redrawn this often while the clip plays.
    static constexpr std::chrono::milliseconds tickInterval{16};

    ~FrameClip() override;

    qreal position() const { return m_position; }
    bool playing() const { return m_playing; }
    // Holds the picture as it is; the clip's clock stops.
    void stop();

signals:
    // The clip moved on: by whole frames or, while playing, by a fraction of one.
    void drawingChanged();
    void playingChanged();

protected:
    FrameClip(Scheduler &scheduler, int framesPerSecond, qreal startPosition, QObject *parent);

    // Shows this position and holds it.
    void holdAt(qreal position);
    // Plays from the position shown towards this one, either way, and holds there; a
    // clip already playing turns towards the new target from where it is.
    void playTowards(qreal target);

private:
    void tick();
    void moveTo(qreal position);
    void setPlaying(bool playing);

    Scheduler &m_scheduler;
    const qreal m_framesPerTick;
    std::unique_ptr<ScheduledTask> m_ticker;
    qreal m_position;
    qreal m_target;
    bool m_playing = false;
};

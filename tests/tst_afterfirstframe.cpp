#include "ManualScheduler.h"
#include "app/platform/AfterFirstFrame.h"

#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// The start-up work that waits for the first frame: it runs once, after that frame is out,
// or after the time allowed when no frame comes.
class AfterFirstFrameTest : public QObject
{
    Q_OBJECT

    ManualScheduler scheduler;
    int runs = 0;
    std::function<void()> counted()
    {
        return [this] { ++runs; };
    }

private slots:
    void init() { runs = 0; }

    void runsOnceTheFirstFrameIsOut()
    {
        QQuickWindow window;
        window.resize(120, 80);
        afterFirstFrame(window, scheduler, 1s, counted());
        int runsWhenSwapped = -1;
        int frames = 0;
        connect(&window, &QQuickWindow::frameSwapped, this, [&] {
            if (frames++ == 0)
                runsWhenSwapped = runs;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QTRY_VERIFY(frames > 0);
        QCOMPARE(runsWhenSwapped, 0); // queued: the frame is out before the step starts
        QTRY_COMPARE(runs, 1);

        window.update(); // later frames and the time allowed run nothing again
        QTRY_VERIFY(frames > 1);
        scheduler.advance(2s);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void runsAfterTheTimeAllowedWhenNoFrameComes()
    {
        QQuickWindow window; // never shown, so never drawn
        afterFirstFrame(window, scheduler, 1s, counted());
        scheduler.advance(999ms);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        scheduler.advance(1ms);
        QCOMPARE(runs, 1);

        window.resize(120, 80);
        window.show();
        bool drawn = false;
        connect(&window, &QQuickWindow::frameSwapped, this, [&] { drawn = true; });
        QTRY_VERIFY(drawn);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void goesWithAWindowThatGoesFirst()
    {
        auto window = std::make_unique<QQuickWindow>();
        afterFirstFrame(*window, scheduler, 1s, counted());
        window.reset();
        scheduler.advance(2s);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        QCOMPARE(scheduler.activeCount(), 0);
    }
};

QTEST_MAIN(AfterFirstFrameTest)
#include "tst_afterfirstframe.moc"

#pragma once

#include <chrono>

class QWindow;

// How the game's window goes.
//
// Qt 6.4's Wayland client takes the compositor's "done" for a frame on a thread of its own and
// frees it there without a lock; a window destroyed at that moment frees it a second time, and
// libwayland aborts the game as it quits. So on Wayland the window goes between two frames: its
// drawing is held until the frame in flight has landed and that thread has let go of it (or a limit
// has passed), and then it goes.
// Elsewhere nothing is in flight and it goes at once.

// Every close of the window (a shell's close button, a swipe away, the close that a quit makes)
// waits so, then closes it and ends the game's event loop.
void closeBetweenFrames(QWindow &window, std::chrono::milliseconds limit = std::chrono::milliseconds(250));

// For an owner that destroys the window itself: waits so, here, then destroys its platform side.
// Says whether it went between frames (false only when the limit passed first).
bool destroyBetweenFrames(QWindow &window, std::chrono::milliseconds limit = std::chrono::milliseconds(250));

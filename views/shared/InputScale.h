#pragma once

#include <QtGlobal>

// The one scale the input screens are drawn at, the editor's three and the two-player
// word entry alike, so that a field and its texts are as large on each of them.
namespace InputScale {
// The design: a column 800 units wide and 600 high, below the action bar.
constexpr qreal designWidth = 800;
constexpr qreal designHeight = 600;
// The lowest row a finger types in or taps, in design units.
constexpr qreal rowHeight = 110;

// Pixels per unit in a window of this size: the design fitted into the window's
// width and into the part of it an on-screen keyboard leaves free (the upper half,
// below the action bar, upright or turned), but never so small that the row is lower
// than a fingertip (a phone on its side, whose keyboard covers nearly all of it
// anyway).
qreal forScreen(qreal width, qreal height);
} // namespace InputScale

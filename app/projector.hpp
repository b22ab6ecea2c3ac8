#pragma once

// The window's scale on a projector or any screen started at a scale (QT_SCALE_FACTOR, as the
// desktop entry's projector action sets it): the largest of 2x, 1.5x and 1x, and no more than
// asked for, at which the main window with its frame fits the screen's free area. Half steps,
// because the panels are drawn at the next whole density and scaled down: 1.75x would blur them
// for a few pixels more.

#include <QMargins>
#include <QSize>

namespace lunawa {

// The scale for a window of `window` logical px at 1x, framed by `frame` device px, on a free
// area of `available` device px, where `requested` was asked for; `requested` itself where it
// is 1 or less, or fits.
[[nodiscard]] double fittingScale(QSize window, QMargins frame, QSize available, double requested);

// Called once the application object exists, before any window: where QT_SCALE_FACTOR asks for
// a scale at which the main window does not fit its screen, the program starts itself again at
// the scale that fits (once: the new start keeps what it is given). Returns only where it goes
// on; `argv` as main() was given it.
void startAtFittingScale(char** argv);

} // namespace lunawa

#pragma once

// Centring a top-level window on its screen together with the frame the window manager draws
// around it. The frame's size is known only once the window manager has framed the window, which
// happens after it is shown; until then the frame is taken to be the window itself.

class QWidget;

namespace lunawa {

// Centres `window` now and keeps its frame centred while the frame's size changes, that is until
// the window manager has added its title bar and borders. A window moved later by its user stays
// where it was put; one larger than the screen opens at the screen's top left, its title bar on
// the screen.
void centreFrameOnScreen(QWidget& window);

} // namespace lunawa

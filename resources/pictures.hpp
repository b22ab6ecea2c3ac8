#pragma once

// The design-time pictures, built from resources/ into the Qt resource system.

#include <QIcon>
#include <QLatin1StringView>
#include <QPixmap>
#include <array>

namespace lunawa::pictures {

// The visible spectrum, 140 x 16, 380 nm at the left to 760 nm at the right.
inline constexpr QLatin1StringView spectrum{":/pictures/spectrum.png"};
// The decorative strip down the left edge of the dialogs, 54 x 285.
inline constexpr QLatin1StringView strip{":/pictures/strip.png"};

// The device pixels per logical pixel a picture is drawn at for a screen of `devicePixelRatio`:
// the next whole number, so that it is scaled down, never blown up.
[[nodiscard]] int scaleFor(double devicePixelRatio);

// One of the pictures above drawn at `scale` device pixels per logical pixel (2 and 3 are built,
// anything above takes 3) and marked with that ratio, so that it shows at its logical size.
[[nodiscard]] QPixmap atScale(QLatin1StringView picture, int scale);

// The sizes in logical pixels a window shows its icon at (resources/icon-sizes.txt).
inline constexpr std::array windowIconSizes{LUNAWA_WINDOW_ICON_SIZES};

// The window icon in windowIconSizes times `scale` (1 to 3).
[[nodiscard]] QIcon windowIcon(int scale = 1);

} // namespace lunawa::pictures

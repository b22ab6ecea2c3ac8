#pragma once

// The design-time pictures, built from resources/ into the Qt resource system.

#include <QIcon>
#include <QLatin1StringView>

namespace lunawa::pictures {

// The visible spectrum, 140 x 16, 380 nm at the left to 760 nm at the right.
inline constexpr QLatin1StringView widmo{":/pictures/widmo.png"};
// The decorative strip down the left edge of the dialogs, 54 x 285.
inline constexpr QLatin1StringView pasek{":/pictures/pasek.png"};

// The window icon in the sizes a window shows: 32, 48 and 64 pixels.
[[nodiscard]] QIcon windowIcon();

} // namespace lunawa::pictures

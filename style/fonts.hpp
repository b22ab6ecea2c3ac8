#pragma once

#include <QFont>

namespace lunawa {

// Makes the window families the layout was designed with resolve to installed fonts of the same
// metrics: Tahoma and MS Sans Serif from the Wine font package (installed outside fontconfig's
// folders, so registered here), Arial and Times New Roman to Liberation Sans and Serif, Verdana to
// DejaVu Sans. Call once after the application object exists.
void registerFonts();

// A font of the given family and pixel height (positions and font heights are pixels at 96 dpi).
[[nodiscard]] QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

// Pixel height of a font size in points at 96 dpi, rounded as the layout expects:
// 8 pt -> 11 px, 10 pt -> 13 px, 11 pt -> 15 px, 12 pt -> 16 px.
[[nodiscard]] int pointsToPixels(int points);

} // namespace lunawa

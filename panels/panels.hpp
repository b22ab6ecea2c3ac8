#pragma once

// The three drawings of the main window. Each renderer repaints a whole panel image from explicit
// inputs; none knows a widget.

#include "model/plotdata.hpp"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QSize>

namespace lunawa {

inline constexpr QSize sceneSize{300, 310};
inline constexpr QSize characteristicSize{340, 260};
inline constexpr QSize energySize{340, 260};
inline constexpr QSize fitSize{340, 260};

// A white picture of `size` logical pixels at `scale` device pixels per logical pixel, marked
// with that device pixel ratio. The renderers draw a panel at the scale its picture is marked
// with, in n x n device pixels for each logical pixel; a null or unmarked picture is drawn at 1.
[[nodiscard]] QImage scaledPicture(QSize size, int scale);

// The part of the scene that changes from one frame of the animation to the next: the lamp with
// its beam, and the electrons under it. scripts/test-windows.sh reads the lamp's box from this
// line, so it stays on one line in this form.
inline constexpr QRect sceneMotionArea{65, 20, 100, 90};

// The photocell scene: tube, electrons, lamp and beam, circuit and polarity. `panel` is the
// 300 x 310 picture kept between calls; every call repaints all of it.
void drawScene(QImage& panel, const SceneInput& in);

// One frame of the animation: redraws only sceneMotionArea, the electrons and the lamp with its
// beam and what lies over them, leaving the same pixels as drawScene. `panel` must hold the last
// picture drawn by either for the same pU.
void drawSceneMotion(QImage& panel, const SceneInput& in);

// The current-voltage characteristic with the operating point; `panel` is 340 x 260.
// `highlight` is the user's selection colour, used for the curve.
void drawCharacteristic(QImage& panel, const CharacteristicPlot& plot, const QColor& highlight);

// The f axis of the energy plot and of the lab's plot: pixels per 10^14 Hz from its start at
// energyFirstFrequency.
inline constexpr int energyPxPerFrequency = 42;

// The maximal kinetic energy against frequency with the present frequency marked; axis values use
// the decimal separator of `locale`. `panel` is 340 x 260.
void drawEnergy(QImage& panel, const EnergyPlot& plot, const QColor& highlight,
                const QLocale& locale);

// The lab's readings as points of Kmax against f, with the fitted line when there is one, on
// axes that fit the points; axis values use the decimal separator of `locale`. `panel` is
// 340 x 260.
void drawFit(QImage& panel, const FitPlot& plot, const QColor& highlight, const QLocale& locale);

} // namespace lunawa

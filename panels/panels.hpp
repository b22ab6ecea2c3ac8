#pragma once

// The three drawings of the main window. Each renderer repaints a whole panel image from explicit
// inputs; none knows a widget.

#include "barwy.hpp"
#include "simulation.hpp"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <span>

namespace lunawa {

inline constexpr QSize sceneSize{300, 310};
inline constexpr QSize characteristicSize{340, 260};
inline constexpr QSize energySize{340, 260};

struct SceneInput {
    std::span<const czastka> czastki;
    int pI = 0;
    int pU = 0;
    int lambda = 450;
    int odleglosc = electrodeDistance;
    const TablicaBarw* barwy = nullptr;
};

// The photocell scene: tube, electrons, lamp and beam, circuit and polarity. `panel` is the
// 300 x 310 picture kept between calls; every call repaints all of it.
void rysunek1(QImage& panel, const SceneInput& in);

// One frame of the animation: redraws only the electrons and the lamp with its beam, and what
// lies over them, leaving the same pixels as rysunek1. `panel` must hold the last picture drawn
// by either for the same pU and odleglosc. Returns the part of the panel that may have changed.
QRect rysunek1Motion(QImage& panel, const SceneInput& in);

struct CharacteristicResult {
    double uhamowania; // recomputed from lambda
    bool stopEmission; // true when uhamowania >= 0: no electrons below the threshold frequency
};

// The current-voltage characteristic with the operating point at `napiecie` volts; `panel` is
// 340 x 260. `highlight` is the user's selection colour, used for the curve.
CharacteristicResult rysunek2(QImage& panel, int pI, int lambda, double napiecie,
                              const QColor& highlight);

// The maximal kinetic energy against frequency with the present frequency marked; axis values use
// the decimal separator of `locale`. `panel` is 340 x 260.
void rysunek3(QImage& panel, int lambda, const QColor& highlight, const QLocale& locale);

} // namespace lunawa

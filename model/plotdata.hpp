#pragma once

// What the plots draw, worked out from the experiment and the readings, and the numbers behind
// them as tables for a spreadsheet. The panels draw these and compute no physics of their own.

#include "model/colourtable.hpp"
#include "model/electrons.hpp"
#include "model/experiment.hpp"
#include "model/planckfit.hpp"
#include "model/quantities.hpp"
#include "model/readings.hpp"
#include "model/tables.hpp"

#include <optional>
#include <span>
#include <vector>

namespace lunawa {

// The characteristic for the light (pI, lambda) on a cathode of work function w (eV) at every
// step of the voltage slider, from -2 to 2 V: U in V, the photocurrent on the plot's scale (1 is
// the saturation at full light), and in the row of the present voltage step pU the operating
// point's current again.
[[nodiscard]] NumberTable characteristicData(int pI, int lambda, int pU, double w);

// A point of the energy plot: f in 10^14 Hz, Kmax in eV.
struct EnergyPoint {
    double frequency;
    double energy;
};

// Where the energy plot's f axis starts, in 10^14 Hz.
inline constexpr double energyFirstFrequency = 3.0;

// The energy line for a cathode of work function w (eV) over the frequencies the plot draws it,
// from 3 10^14 Hz to the light of the slider's shortest wavelength: its first point, its knee at
// the threshold frequency where that lies inside, and its last point.
[[nodiscard]] std::vector<EnergyPoint> energyLine(double w);

// The energy line over the same frequencies every 0.1 10^14 Hz and at the threshold frequency:
// f in 10^14 Hz and Kmax in eV; in the row of the present light's frequency, the point as the
// plot marks it again (on the f axis below the threshold). Without the line, only that point.
[[nodiscard]] NumberTable energyData(int lambda, double w, bool withLine);

// What the scene draws: the electrons, and the settings as the slider steps that place the
// lamp's opacity, the beam's colour, the poles and the potentiometer's tap.
struct SceneInput {
    std::span<const Electron> electrons;
    int pI = 0;
    int pU = 0;
    int lambda = 450;
    const SpectrumColours* colours = nullptr; // a table of the renderer's own when null
};
[[nodiscard]] SceneInput sceneInput(const Experiment& experiment,
                                    std::span<const Electron> electrons,
                                    const SpectrumColours* colours);

// What the characteristic's panel draws: the photocurrent of the present light on the present
// cathode against the voltage, and the operating point's voltage in V.
struct CharacteristicPlot {
    PhotocurrentCurve curve;
    double voltage;
};
[[nodiscard]] CharacteristicPlot characteristicPlot(const Experiment& experiment);

// What the energy panel draws: the present light's point (on the f axis below the threshold)
// and the line of the cathode, none for a hidden cathode, whose knee would give its work
// function away.
struct EnergyPlot {
    EnergyPoint point;
    std::vector<EnergyPoint> line;
};
[[nodiscard]] EnergyPlot energyPlot(int lambda, double w, bool lineShown = true);
[[nodiscard]] EnergyPlot energyPlot(const Experiment& experiment);

// What the lab's plot draws: each reading as its point (f, Kmax = e U0), marked where it lies
// off its stopping voltage and out where the student left it out of the fit, and the fitted
// line where there is one, on axes that fit the points.
struct FitPoint {
    double frequency; // 10^14 Hz
    double energy;    // eV
    bool marked = false;
    bool inFit = true;
};
struct FitPlot {
    std::vector<FitPoint> points;
    std::optional<PlanckFit> fit;
};
[[nodiscard]] FitPlot fitPlot(std::span<const PlotPoint> readings,
                              const std::optional<PlanckFit>& fit);

// A plot's axis that fits values from `low` to `high`: its ends on round ticks, a tick every
// `step` (1, 2 or 5 times a power of ten), with no more than `maxTicks` intervals and a margin
// so that no value lies on an end. Values all alike get an axis of `minSpan` around them.
struct Axis {
    double first;
    double last;
    double step;
    // Decimals enough to write every tick.
    [[nodiscard]] int decimals() const;
};
[[nodiscard]] Axis roundAxis(double low, double high, double minSpan, int maxTicks);

} // namespace lunawa

#pragma once

// The numbers behind the two plots, as tables for a spreadsheet.

#include "model/tables.hpp"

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

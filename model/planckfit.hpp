#pragma once

// Planck's constant and the cathode's work function from stopping voltages measured at several
// frequencies of the light. At the stopping voltage U0 the fastest photoelectrons just fail to
// reach the anode, so their kinetic energy is Kmax = -e U0 = h f - W: a straight line in f whose
// slope is h and whose intercept is -W. The line is fitted by least squares.

#include <optional>
#include <span>

namespace lunawa {

// One recorded reading: the light's frequency and the electrode voltage taken as its stopping
// voltage.
struct StoppingReading {
    double frequency; // 10^14 Hz
    double voltage;   // V, negative where electrons are turned back
};

// h in 10^-34 J s for a slope of 1 eV per 10^14 Hz: 1.602176634e-19 J / 1e14 Hz.
inline constexpr double planckPerEnergySlope = 16.02176634;

// What sets the standard uncertainties: the scatter of the readings about the line, or the
// slider's resolution where that is the larger (readings that lie on the line to the rounding
// of one step).
enum class UncertaintySource { scatter, resolution };

struct PlanckFit {
    double planck;       // h in 10^-34 J s
    double workFunction; // W in eV
    // W / h in 10^14 Hz; only for a rising line, the only kind that has a threshold.
    std::optional<double> thresholdFrequency;
    // Standard uncertainties; present from three readings on, since two readings fix the line
    // and leave no scatter to judge it by.
    std::optional<double> planckUncertainty;       // 10^-34 J s
    std::optional<double> workFunctionUncertainty; // eV
    UncertaintySource uncertaintySource = UncertaintySource::scatter;

    // The fitted line's slope, h / e, in eV per 10^14 Hz.
    [[nodiscard]] double slope() const { return planck / planckPerEnergySlope; }
    // The fitted line: Kmax in eV at the frequency f in 10^14 Hz.
    [[nodiscard]] double kineticEnergyAt(double f) const { return slope() * f - workFunction; }
};

// The fit of Kmax = h f - W to the readings, or nothing where they do not fix a line (fewer than
// two readings, or all at one frequency). `voltageResolution` is the smallest voltage step of the
// readings, in V: a reading rounded to that step is uncertain by at least resolution / sqrt(12)
// (a rounding error spread evenly over one step), so readings that lie exactly on a line still
// get an honest, non-zero uncertainty.
[[nodiscard]] std::optional<PlanckFit> fitPlanck(std::span<const StoppingReading> readings,
                                                 double voltageResolution);

} // namespace lunawa
